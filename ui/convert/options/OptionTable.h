#pragma once

// How an option dialog is described. The numbers that its choices stand for are the CAD application's own.

#include "ui/convert/options/OptionMap.h"

#include <optional>
#include <span>
#include <vector>

struct ListItem
{
    int mlValue;
    const wchar_t* moText;
    std::optional<int> moTextNumber = {}; ///< none for a text that is not translated
};

inline constexpr ListItem kUnitItems[] = {
    {0, L"Millimeters", 28}, {1, L"Centimeters", 29}, {2, L"Meters", 30}, {3, L"Inches", 31}, {4, L"Feets", 32}};

struct DropList
{
    int mlId;
    std::span<const ListItem> moItems;
};

struct CheckBox
{
    int mlId;
};

struct RadioButton
{
    int mlId;
    int mlValue;
};

using RadioButtons = std::vector<RadioButton>;

/// The option has no control, or its dialog's class does the data exchange.
struct Unbound
{
};

inline constexpr std::nullopt_t kKeptByReset = std::nullopt;

struct Option
{
    const wchar_t* moName;
    VARTYPE mlType;
    OptionValue moDefault;
    std::variant<Unbound, CheckBox, RadioButtons, DropList> moControl = {};
    std::optional<OptionValue> moReset = moDefault; ///< what Reset All puts in
};

/// The controls are enabled only while all the buttons are checked.
struct EnablingRule
{
    std::vector<int> moControls;
    std::vector<int> moButtons;
};

struct OptionTable
{
    int mlTemplateId;
    const wchar_t* moLayoutName;
    std::vector<Option> moOptions;
    std::vector<EnablingRule> moRules = {};
};
