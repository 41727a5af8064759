#include "standin/vba/Scope.h"

#include "platform/win/Text.h"

namespace vba
{
Scope::Scope(const Scope& outer, std::vector<Type>& variables)
    : mbDeclaresOnUse(outer.mbDeclaresOnUse), mbComparesText(outer.mbComparesText), mlArrayBase(outer.mlArrayBase),
      moOuter(&outer), moVariables(&variables)
{
}

bool Scope::mbAdd(const std::wstring& name, Symbol symbol)
{
    return moSymbols.emplace(goToLower(name), std::move(symbol)).second;
}

void Scope::mvAddType(const std::wstring& name, const Type& type)
{
    moTypes.emplace(goToLower(name), type);
}

Expression Scope::moNewVariable(const Type& type)
{
    moVariables->push_back(type);
    return {Variable{.mbGlobal = !moOuter->moOuter, .mlSlot = moVariables->size() - 1}, type};
}

const Symbol* Scope::moFind(const std::wstring& name) const
{
    const auto found = moSymbols.find(goToLower(name));
    if (found != moSymbols.end())
        return &found->second;
    return moOuter ? moOuter->moFind(name) : nullptr;
}

const Type* Scope::moFindType(const std::wstring& name) const
{
    if (moOuter)
        return moOuter->moFindType(name);
    const auto found = moTypes.find(goToLower(name));
    return found != moTypes.end() ? &found->second : nullptr;
}
} // namespace vba
