#pragma once
// The stored-settings store: integer, float and string values by key, each key typed by its last
// write. Reading a key as another type than it holds reads as absent; writing another type replaces
// both value and type. A write is visible to every later read at once. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;

    virtual ~SettingsStore() = default;

    std::optional<int> GetInt(std::string_view key) const { return Get<int>(key); }
    void SetInt(std::string_view key, int value) { Write(key, value); }
    std::optional<float> GetFloat(std::string_view key) const { return Get<float>(key); }
    void SetFloat(std::string_view key, float value) { Write(key, value); }
    std::optional<std::string> GetString(std::string_view key) const { return Get<std::string>(key); }
    void SetString(std::string_view key, std::string value) { Write(key, std::move(value)); }
    // True whatever the type of the stored value.
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    // The stored value with its type, or none when absent; for copying a value whatever it is.
    std::optional<Value> GetValue(std::string_view key) const {
        const Value* value = Find(key);
        return value ? std::optional<Value>(*value) : std::nullopt;
    }
    void SetValue(std::string_view key, Value value) { Write(key, std::move(value)); }
    // Every key that holds a value, in byte order.
    virtual std::vector<std::string> Keys() const = 0;
    // True when the value `key` reads as is also in the store's file, where the next start finds
    // it; false while it waits for a save that failed, and in a store kept in memory only.
    virtual bool IsSaved(std::string_view /*key*/) const { return false; }

protected:
    // The value under `key`, or null when absent; valid until the next write.
    virtual const Value* Find(std::string_view key) const = 0;
    // Stores `value` under `key`, replacing any value of any type.
    virtual void Write(std::string_view key, Value value) = 0;

private:
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const Value* value = Find(key);
        if (value == nullptr) return std::nullopt;
        if (const T* typed = std::get_if<T>(value)) return *typed;
        return std::nullopt;
    }
};

}  // namespace platform
