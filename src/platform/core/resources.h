#pragma once
// The resource store: one asset at a path, or every asset under a folder. Two providers answer it:
// what content registers at a path (templates, data assets, art and sounds made by code) and files
// under the assets folder (.csv/.json/.txt as text, .png as images, .wav as sounds). A path names an
// asset without its extension. A missing asset is none, not an error. Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Base of everything the store hands out. Concrete asset types derive from it.
class Asset {
public:
    virtual ~Asset() = default;
    // Does now what the asset would otherwise do when it is first drawn (an image's pixels drawn
    // at their first read), so that a worker can prepare it ahead of the frame that shows it.
    // Nothing for most assets. Any thread.
    virtual void MakeReady() const {}
    // True when MakeReady has nothing left to do.
    virtual bool IsReady() const { return true; }
};

// Text read from a .csv, .json or .txt file (or registered by content).
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text, std::string origin = {})
        : text_(std::move(text)), origin_(std::move(origin)) {}
    const std::string& text() const { return text_; }
    // The file the text was read from, for messages about its content; empty for text made by code.
    const std::string& origin() const { return origin_; }

private:
    std::string text_;
    std::string origin_;
};

class Resources {
public:
    using Factory = std::function<std::shared_ptr<Asset>()>;

    // Content registers what it makes by code; a later registration at the same path replaces it.
    static void Register(std::string path, Factory factory);
    // Where asset files are read from (default: the build's assets folder).
    static void SetAssetsRoot(std::filesystem::path root);
    static const std::filesystem::path& AssetsRoot();

    // The asset at `path`, or none when there is none or it is not of the asked type.
    static std::shared_ptr<Asset> LoadAsset(std::string_view path);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path));
    }

    // The asset file at `path`, ignoring registrations: content that registers a factory at a path
    // builds its asset from the file of the same path beneath it.
    static std::shared_ptr<Asset> LoadFileAsset(std::string_view path);
    template <class T>
    static std::shared_ptr<T> LoadFile(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadFileAsset(path));
    }

    // Every asset under `folder` (at any depth), ordered by path.
    static std::vector<std::shared_ptr<Asset>> LoadAllAssets(std::string_view folder);
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> typed;
        for (auto& asset : LoadAllAssets(folder))
            if (auto t = std::dynamic_pointer_cast<T>(asset)) typed.push_back(std::move(t));
        return typed;
    }

    // Decoders of asset files by extension (".png", ".wav"); text extensions are built in.
    using FileLoader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file)>;
    static void RegisterFileLoader(std::string extension, FileLoader loader);

    // Forgets every registration (tests start from a clean slate).
    static void ClearRegistrations();
};

}  // namespace platform
