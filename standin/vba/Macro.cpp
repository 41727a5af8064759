#include "standin/vba/Macro.h"

MacroResult goRunMacro(std::wstring_view, std::wstring_view, const MacroHost&)
{
    return {MacroError::kCallFailed, L"The interpreter knows no statement yet.", 0};
}
