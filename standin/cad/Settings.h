#pragma once

#include "standin/cad/Automation.h"
#include "standin/document/Record.h"

#include <variant>

using SettingValue = std::variant<bool, long, double, std::wstring>;

/// A value as records show it: a toggle is 1 or 0.
std::wstring goDescribe(const SettingValue& value);

/// The user settings. They last as long as the process; an unknown one, or one of another type, is refused.
class Settings
{
public:
    Settings();

    template <class Value>
    Value moGet(long setting) const
    {
        return std::get<Value>(moValues[mlFind(setting, Value())]);
    }

    void mvSet(long setting, const SettingValue& value) { moValues[mlFind(setting, value)] = value; }

    /// Those that bear on files with this extension (in lower case, without its dot), by the names of their constants.
    Record moForFormat(const std::wstring& extension) const;

    /// Those that no longer have their initial value.
    Record moChanged() const;

private:
    size_t mlFind(long setting, const SettingValue& sample) const;

    std::vector<SettingValue> moValues;
};
