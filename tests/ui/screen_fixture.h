#pragma once
// A headless engine with the run's camera (through a camera controller) and a canvas bound to it,
// for the screens' bases and widgets; plus a small popup with a content object and a close button.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/camera.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "playfield/camera_controller.h"
#include "support/engine_fixture.h"
#include "support/ui_driver.h"
#include "ui/base/popup_base.h"

namespace ui_screens_test {

// A popup as the concrete ones are: it may pause the game, and exposes the parts the tests look at.
class TestPopup : public game::ui::PopupBase {
public:
    explicit TestPopup(bool pauses) { pausesGame = pauses; }
    platform::GameObject* content() const { return parent.Get(); }
    platform::ui::Button* close() const { return closeButton.Get(); }
};

class ScreenFixture : public testing_support::EngineFixture {
protected:
    ScreenFixture() {
        platform::BuildScope build;
        camera = platform::GameObject::Create("Main Camera")->AddComponent<platform::Camera>();
        auto* controller = platform::GameObject::Create("Camera Controller")
                               ->AddComponent<game::playfield::CameraController>();
        controller->MainCamera = camera->RefAs<platform::Camera>();
        canvas = platform::GameObject::Create("Canvas")->AddComponent<platform::ui::Canvas>();
        canvas->SetWorldCamera(camera);
    }

    platform::ui::RectTransform* Rect(const std::string& name, platform::GameObject* parent,
                                      const platform::ui::RectLayout& layout = {}) {
        return platform::ui::RectTransform::Create(name, parent ? parent : &canvas->gameObject(), layout);
    }
    // A clickable image with a button on it.
    platform::ui::Button* MakeButton(const std::string& name, platform::GameObject* parent,
                                     platform::Vector2 at = {0, 0}) {
        platform::GameObject& object =
            Rect(name, parent, {.anchoredPosition = at, .sizeDelta = {200, 100}})->gameObject();
        object.AddComponent<platform::ui::UIImage>();
        return object.AddComponent<platform::ui::Button>();
    }
    // Shown content inactive (the popup starts hidden), with a close button inside it.
    TestPopup* MakePopup(const std::string& name, bool pausesGame) {
        platform::GameObject& popupRoot = Rect(name, nullptr)->gameObject();
        auto* popup = popupRoot.AddComponent<TestPopup>(pausesGame);
        platform::GameObject& content = Rect(name + "/Content", &popupRoot)->gameObject();
        platform::ui::Button* close = MakeButton(name + "/NoThanks", &content, {0, -300});
        popup->SetParts(content, &popupRoot, close);
        content.SetActive(false);
        return popup;
    }

    platform::Camera* camera = nullptr;
    platform::ui::Canvas* canvas = nullptr;
};

}  // namespace ui_screens_test
