#pragma once
// The first screens as their scenes hold them: a main camera and no camera controller (that belongs
// to the play field), a canvas over the camera, and what the screens publish on the bus.
#include <vector>

#include "framework/message_key.h"
#include "framework/message_listener.h"
#include "framework/message_system.h"
#include "framework/scene_name.h"
#include "platform/render/camera.h"
#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace ui_screens_test {

class FirstScreensFixture : public testing_support::EngineFixture {
protected:
    FirstScreensFixture() {
        {
            platform::BuildScope build;
            camera = platform::GameObject::Create("Main Camera")->AddComponent<platform::Camera>();
        }
        game::framework::MessageSystem::StartListening(
            game::framework::MessageKey::SceneManager::ChangeScene,
            game::framework::Listener::Of(this, &FirstScreensFixture::NoteScene));
    }
    ~FirstScreensFixture() override {
        game::framework::MessageSystem::StopListening(
            game::framework::MessageKey::SceneManager::ChangeScene,
            game::framework::Listener::Of(this, &FirstScreensFixture::NoteScene));
    }

    // A canvas left without a camera, for the screen to bind.
    platform::ui::Canvas* MakeCanvas() {
        platform::GameObject* object = platform::GameObject::Create("Canvas");
        platform::ui::RectTransform::Of(*object);
        return object->AddComponent<platform::ui::Canvas>();
    }
    platform::ui::RectTransform* Rect(const char* name, platform::GameObject& parent) {
        return platform::ui::RectTransform::Create(name, &parent, {});
    }

    void NoteScene(game::framework::SceneName scene) { scenesAsked.push_back(scene); }

    platform::Camera* camera = nullptr;
    std::vector<game::framework::SceneName> scenesAsked;
};

}  // namespace ui_screens_test
