#include "platform/storage/pictures_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/main_thread_contract.h"
#include "support/temp_folder.h"

namespace {

using platform::PicturesFolder;
namespace fs = std::filesystem;

TEST(PicturesFolder, TheUserDirsFileIsReadAsTheDesktopWritesIt) {
    const fs::path home = "/home/ada";
    struct Case {
        const char* contents;
        std::optional<fs::path> expected;
    };
    const std::vector<Case> cases{
        {"# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         home / "Bilder"},
        {"XDG_PICTURES_DIR=\"/srv/photos\"", fs::path("/srv/photos")},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", home},
        {"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", home / "b"},  // the last line holds
        {"XDG_PICTURES_DIR=\"relative/folder\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEWORK\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=$HOME/unquoted\n", std::nullopt},
        {"XDG_PICTURES_DIRS=\"/elsewhere\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PicturesFolder::FromUserDirs(c.contents, home), c.expected) << c.contents;
}

// Sets environment variables for one test and puts them back afterwards.
class Environment {
public:
    void Set(const char* name, const std::string& value) {
        const char* old = getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first, it->second->c_str(), 1);
            else
                unsetenv(it->first);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(PicturesFolder, ASettingComesFirstThenTheEnvironmentThenTheUserDirsFileThenHomePictures) {
    testing_support::TempFolder home;
    Environment environment;
    environment.Set("HOME", home.Path().string());
    environment.Set("XDG_CONFIG_HOME", (home.Path() / "config").string());
    environment.Set("XDG_PICTURES_DIR", "");
    EXPECT_EQ(PicturesFolder::Path(), home.Path() / "Pictures");

    fs::create_directories(home.Path() / "config");
    std::ofstream(home.Path() / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
    EXPECT_EQ(PicturesFolder::Path(), home.Path() / "Fotos");

    environment.Set("XDG_PICTURES_DIR", "not/absolute");
    EXPECT_EQ(PicturesFolder::Path(), home.Path() / "Fotos");
    environment.Set("XDG_PICTURES_DIR", "/from/the/environment");
    EXPECT_EQ(PicturesFolder::Path(), fs::path("/from/the/environment"));

    PicturesFolder::SetPath("/from/a/setting");
    EXPECT_EQ(PicturesFolder::Path(), fs::path("/from/a/setting"));
    PicturesFolder::SetPath({});
    EXPECT_EQ(PicturesFolder::Path(), fs::path("/from/the/environment"));
}

TEST(PicturesFolder, EveryOperationIsCaughtOffTheMainThread) {
    testing_support::ExpectCaughtOffMainThread({
        {"Path", [] { (void)PicturesFolder::Path(); }},
        {"SetPath", [] { PicturesFolder::SetPath({}); }},
        {"Reset", [] { PicturesFolder::Reset(); }},
    });
}

}  // namespace
