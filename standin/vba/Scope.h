#pragma once

#include "standin/vba/Builtins.h"
#include "standin/vba/Macro.h"

#include <map>

namespace vba
{
/// The name of a library or enumeration, which means something only before a dot.
struct Qualifier
{
};

/// What a name stands for. An expression is a constant or a variable.
using Symbol = std::variant<Expression, const Procedure*, const Builtin*, Qualifier>;

/// The names of a procedure, of the module, or of all that the module finds ready. Case does not count, and a qualified
/// name is entered with its dots.
class Scope
{
public:
    Scope() = default;
    /// The scope of the module when `outer` is the outermost one, else that of a procedure.
    Scope(const Scope& outer, std::vector<Type>& variables);

    /// False when this very scope has the name already.
    bool mbAdd(const std::wstring& name, Symbol symbol);
    void mvAddType(const std::wstring& name, const Type& type);

    /// A new variable that has no name yet.
    Expression moNewVariable(const Type& type);

    const Symbol* moFind(const std::wstring& name) const;
    const Type* moFindType(const std::wstring& name) const;

    /// Whether a name that was never declared becomes a variable, as it does in a module without Option Explicit.
    bool mbDeclaresOnUse = false;
    /// Option Compare Text: texts compare without regard to case.
    bool mbComparesText = false;
    /// Option Base: the lower bound of an array whose declaration gives none.
    long mlArrayBase = 0;

private:
    const Scope* moOuter = nullptr;
    std::vector<Type>* moVariables = nullptr;
    std::map<std::wstring, Symbol> moSymbols;
    std::map<std::wstring, Type> moTypes;
};

/// The language's own types, constants and functions, with what the host offers.
Scope goOutermostScope(const MacroHost& host);
} // namespace vba
