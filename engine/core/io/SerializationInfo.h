#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

namespace engine {

// A name-value record that a type fills to describe itself and reads itself
// back from. Asking for a missing name or for a value of another type throws
// std::out_of_range.
class SerializationInfo {
public:
    using Value = std::variant<int32_t, int64_t, float, bool, std::string>;

    void AddValue(const std::string& name, Value value) { _values[name] = std::move(value); }

    int32_t GetInt32(const std::string& name) const { return Get<int32_t>(name); }
    int64_t GetInt64(const std::string& name) const { return Get<int64_t>(name); }
    float GetSingle(const std::string& name) const { return Get<float>(name); }
    bool GetBoolean(const std::string& name) const { return Get<bool>(name); }
    const std::string& GetString(const std::string& name) const { return Get<std::string>(name); }

    bool Contains(const std::string& name) const { return _values.contains(name); }
    const std::map<std::string, Value>& Values() const { return _values; }

private:
    template <typename T>
    const T& Get(const std::string& name) const {
        const auto it = _values.find(name);
        if (it == _values.end() || !std::holds_alternative<T>(it->second)) {
            throw std::out_of_range("no value named " + name);
        }
        return std::get<T>(it->second);
    }

    std::map<std::string, Value> _values;
};

}  // namespace engine
