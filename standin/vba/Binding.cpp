#include "standin/vba/Binding.h"

#include "platform/com/ComError.h"
#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"
#include "standin/vba/Errors.h"

#include <algorithm>
#include <map>

namespace vba
{
namespace
{
/// A method, or one accessor of a property.
struct Access
{
    INVOKEKIND mlKind;
    size_t mlRequired = 0;
    size_t mlMost = 0; ///< SIZE_MAX when the last parameter takes any number of arguments
    Type moResult = {VT_VOID};
    /// For each parameter, the kind of variable that it writes to, or VT_EMPTY when it takes a value.
    std::vector<VARTYPE> moWrittenKinds = {};
};

/// By name in lower case; a property has an entry for each accessor.
using Members = std::multimap<std::wstring, Access>;

bool gbIsOmitted(const Expression& argument)
{
    const auto* literal = std::get_if<Literal>(&argument.moForm);
    return literal && gbIsMissing(literal->moValue);
}

/// A variable, or an element of an array variable, is handed over itself; anything else as a copy.
bool gbIsVariable(const Expression& argument)
{
    return argument.mbIs<Variable>() || (argument.mbIs<Element>() && argument.moOperands.front().moType.mbIsArray());
}

std::wstring goMemberName(ITypeInfo* info, MEMBERID member)
{
    Bstr name;
    glCheck(info->GetDocumentation(member, name.moOut(), nullptr, nullptr, nullptr));
    return goToLower(name.moText());
}

ComPtr<ITypeInfo> goReferencedInfo(ITypeInfo* info, HREFTYPE reference)
{
    ComPtr<ITypeInfo> referenced;
    glCheck(info->GetRefTypeInfo(reference, &referenced));
    return referenced;
}

/// What the library says of the interfaces that it describes, read once for each.
class Descriptions
{
public:
    explicit Descriptions(ITypeLib* library) : moLibrary(library) {}

    /// Null for an object that the library does not describe, whose members are looked for at run time.
    const Members* moMembersOf(const Type& type)
    {
        if (!moLibrary || !type.mbIsObject() || type.moInterface == IID_IDispatch)
            return nullptr;
        for (const auto& [id, members] : moKnown)
        {
            if (id == type.moInterface)
                return members ? &*members : nullptr;
        }

        std::optional<Members>& members = moKnown.emplace_back(type.moInterface, std::nullopt).second;
        ComPtr<ITypeInfo> info;
        if (SUCCEEDED(moLibrary->GetTypeInfoOfGuid(type.moInterface, &info)))
            mvCollect(info, members.emplace());
        return members ? &*members : nullptr;
    }

private:
    /// A dual interface is read in its own form, whose functions do not repeat those of IDispatch.
    void mvCollect(ITypeInfo* info, Members& members)
    {
        TYPEATTR* attributes = nullptr;
        glCheck(info->GetTypeAttr(&attributes));
        const ScopeGuard release([&] { info->ReleaseTypeAttr(attributes); });
        HREFTYPE reference = 0;
        if (attributes->typekind == TKIND_DISPATCH && (attributes->wTypeFlags & TYPEFLAG_FDUAL) != 0 &&
            SUCCEEDED(info->GetRefTypeOfImplType(-1, &reference)))
            return mvCollect(goReferencedInfo(info, reference), members);
        if (attributes->guid == IID_IDispatch || attributes->guid == IID_IUnknown)
            return;

        for (UINT index = 0; index < attributes->cFuncs; ++index)
        {
            FUNCDESC* function = nullptr;
            glCheck(info->GetFuncDesc(index, &function));
            const ScopeGuard releaseFunction([&] { info->ReleaseFuncDesc(function); });
            if ((function->wFuncFlags & FUNCFLAG_FRESTRICTED) == 0)
                members.emplace(goMemberName(info, function->memid), moAccessOf(info, *function));
        }
        for (UINT index = 0; index < attributes->cVars; ++index)
        {
            VARDESC* variable = nullptr;
            glCheck(info->GetVarDesc(index, &variable));
            const ScopeGuard releaseVariable([&] { info->ReleaseVarDesc(variable); });
            const std::wstring name = goMemberName(info, variable->memid);
            const Type type = moTypeOf(info, variable->elemdescVar.tdesc);
            members.emplace(name, Access{.mlKind = INVOKE_PROPERTYGET, .moResult = type});
            if ((variable->wVarFlags & VARFLAG_FREADONLY) == 0)
                members.emplace(name, Access{.mlKind = INVOKE_PROPERTYPUT, .mlRequired = 1, .mlMost = 1});
        }
        for (UINT index = 0; index < attributes->cImplTypes; ++index)
        {
            if (SUCCEEDED(info->GetRefTypeOfImplType(index, &reference)))
                mvCollect(goReferencedInfo(info, reference), members);
        }
    }

    Access moAccessOf(ITypeInfo* info, const FUNCDESC& function)
    {
        Access access{.mlKind = function.invkind};
        bool hasResult = false;
        for (SHORT index = 0; index < function.cParams; ++index)
        {
            const ELEMDESC& parameter = function.lprgelemdescParam[index];
            const USHORT flags = parameter.paramdesc.wParamFlags;
            if ((flags & PARAMFLAG_FRETVAL) != 0)
            {
                access.moResult = moTypeOf(info, parameter.tdesc);
                hasResult = true;
            }
            else if ((flags & PARAMFLAG_FLCID) == 0)
            {
                access.moWrittenKinds.push_back(mlWrittenKind(info, parameter.tdesc));
                ++access.mlMost;
                access.mlRequired += (flags & (PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT)) != 0 ? 0 : 1;
            }
        }
        if (function.cParamsOpt == -1)
        {
            access.mlMost = SIZE_MAX;
            access.mlRequired -= access.mlRequired > 0 ? 1 : 0;
        }
        if (!hasResult)
            access.moResult = moTypeOf(info, function.elemdescFunc.tdesc);
        return access;
    }

    /// A pointer to a plain value is a parameter that the member may write to; one to an object is the object itself.
    VARTYPE mlWrittenKind(ITypeInfo* info, const TYPEDESC& description)
    {
        if (description.vt != VT_PTR || description.lptdesc->vt == VT_PTR)
            return VT_EMPTY;
        const Type pointed = moTypeOf(info, *description.lptdesc);
        return pointed.mbIsObject() || pointed.mlKind == VT_VOID ? VARTYPE(VT_EMPTY) : pointed.mlKind;
    }

    /// The type of what a member gives, as far as a use of it needs.
    Type moTypeOf(ITypeInfo* info, const TYPEDESC& description)
    {
        const TYPEDESC* pointed = &description;
        while (pointed->vt == VT_PTR)
            pointed = pointed->lptdesc;
        switch (pointed->vt)
        {
        case VT_USERDEFINED:
            return moTypeOf(goReferencedInfo(info, pointed->hreftype));
        case VT_VOID:
        case VT_HRESULT:
            return {VT_VOID};
        case VT_DISPATCH:
        case VT_UNKNOWN:
            return {VT_DISPATCH};
        case VT_INT:
            return {VT_I4};
        case VT_BOOL:
        case VT_I2:
        case VT_I4:
        case VT_I8:
        case VT_R4:
        case VT_R8:
        case VT_BSTR:
        case VT_DATE:
        case VT_CY:
            return {pointed->vt};
        default:
            return {};
        }
    }

    Type moTypeOf(ITypeInfo* info)
    {
        TYPEATTR* attributes = nullptr;
        glCheck(info->GetTypeAttr(&attributes));
        const ScopeGuard release([&] { info->ReleaseTypeAttr(attributes); });
        HREFTYPE reference = 0;
        switch (attributes->typekind)
        {
        case TKIND_ALIAS:
            return moTypeOf(info, attributes->tdescAlias);
        case TKIND_ENUM:
            return {VT_I4};
        case TKIND_COCLASS:
            glCheck(info->GetRefTypeOfImplType(0, &reference));
            return moTypeOf(goReferencedInfo(info, reference));
        case TKIND_INTERFACE:
        case TKIND_DISPATCH:
            return {VT_DISPATCH, attributes->guid};
        default:
            return {};
        }
    }

    ITypeLib* moLibrary;
    std::vector<std::pair<IID, std::optional<Members>>> moKnown;
};

/// Follows the static types of a procedure's expressions, and checks each member that an early-bound object is asked
/// for where it is used.
class ProcedureBinding
{
public:
    explicit ProcedureBinding(Descriptions& descriptions) : moDescriptions(descriptions) {}

    void mvCheck(const Procedure& procedure)
    {
        for (const Statement& statement : procedure.moStatements)
        {
            mlLine = statement.mlLine;
            std::visit([this](const auto& action) { mvCheck(action); }, statement.moAction);
        }
    }

private:
    enum class Use
    {
        kValue,
        kStatement, ///< a call whose result, if any, is dropped
    };

    void mvCheck(const Assignment& assignment)
    {
        const Type value = moBind(assignment.moValue, Use::kValue);
        const Expression& target = assignment.moTarget;
        if (target.mbIs<Member>())
            return mvBindAssignedMember(target);
        mvBindOperands(target, 0);

        // A nameless variable that holds a With block's object keeps what is known of its type.
        const auto* variable = std::get_if<Variable>(&target.moForm);
        if (assignment.mlKind == Assignment::kEither && variable && !variable->mbGlobal &&
            target.moType.mbIsVariant() && moDescriptions.moMembersOf(value))
            moKept[variable->mlSlot] = value;
    }

    void mvCheck(const Evaluation& evaluation) { moBind(evaluation.moCall, Use::kStatement); }

    void mvCheck(const Jump& jump)
    {
        if (jump.moCondition)
            moBind(*jump.moCondition, Use::kValue);
    }

    void mvCheck(const OnError&) {}
    void mvCheck(const Resume&) {}
    void mvCheck(const GoSub&) {}
    void mvCheck(const Return&) {}

    Type moBind(const Expression& expression, Use use)
    {
        if (expression.mbIs<Member>())
            return moBindReadMember(expression, use);
        mvBindOperands(expression, 0);
        if (const auto* variable = std::get_if<Variable>(&expression.moForm); variable && !variable->mbGlobal)
        {
            if (const auto kept = moKept.find(variable->mlSlot); kept != moKept.end())
                return kept->second;
        }
        return expression.moType;
    }

    void mvBindOperands(const Expression& expression, size_t first)
    {
        for (size_t index = first; index < expression.moOperands.size(); ++index)
            moBind(expression.moOperands[index], Use::kValue);
    }

    /// The accessors of the member that `owner.Name` asks for; none when the object is late-bound.
    std::pair<Members::const_iterator, Members::const_iterator> moFindMember(const Expression& member)
    {
        const Type owner = moBind(member.moOperands.front(), Use::kValue);
        mvBindOperands(member, 1);
        if (!owner.mbMayBeObject())
            mvFail(L"Invalid qualifier");
        const Members* members = moDescriptions.moMembersOf(owner);
        if (!members)
            return {};
        const auto found = members->equal_range(goToLower(std::get<Member>(member.moForm).moName));
        if (found.first == found.second)
            mvFail(L"Method or data member not found");
        return found;
    }

    Type moBindReadMember(const Expression& member, Use use)
    {
        const auto [first, last] = moFindMember(member);
        if (first == last)
            return {};
        const auto read = std::find_if(first, last, [](const auto& entry) {
            return entry.second.mlKind == INVOKE_FUNC || entry.second.mlKind == INVOKE_PROPERTYGET;
        });
        // A property is a value, which a statement of its own would only drop.
        if (read == last || (use == Use::kStatement && read->second.mlKind == INVOKE_PROPERTYGET))
            mvFail(L"Invalid use of property");
        mvCheckArguments(read->second, member, 0);
        if (use == Use::kValue && read->second.moResult.mlKind == VT_VOID)
            mvFail(L"Expected Function or variable");
        return read->second.moResult;
    }

    void mvBindAssignedMember(const Expression& target)
    {
        const auto [first, last] = moFindMember(target);
        if (first == last)
            return;
        const auto write = std::find_if(first, last, [](const auto& entry) {
            return entry.second.mlKind == INVOKE_PROPERTYPUT || entry.second.mlKind == INVOKE_PROPERTYPUTREF;
        });
        if (write != last)
            return mvCheckArguments(write->second, target, 1);

        // What a member without a writer gives may itself take the value, when it is an object found at run time.
        const Access& read = first->second;
        if (read.moResult.mbMayBeObject() && !moDescriptions.moMembersOf(read.moResult))
            return;
        mvFail(read.mlKind == INVOKE_PROPERTYGET ? L"Can't assign to read-only property"
                                                 : L"Function call on left-hand side of assignment must return "
                                                   L"Variant or Object");
    }

    /// The member's operands are its owner and the arguments; a property's writer also takes the value.
    void mvCheckArguments(const Access& access, const Expression& member, size_t values)
    {
        const size_t given = member.moOperands.size() - 1;
        if (given + values > access.mlMost)
            mvFail(L"Wrong number of arguments or invalid property assignment");
        for (size_t index = 0; index + values < access.mlRequired; ++index)
        {
            if (index >= given || gbIsOmitted(member.moOperands[index + 1]))
                mvFail(L"Argument not optional");
        }
        for (size_t index = 0; index < std::min(given, access.moWrittenKinds.size()); ++index)
        {
            const VARTYPE written = access.moWrittenKinds[index];
            const Expression& argument = member.moOperands[index + 1];
            if (written != VT_EMPTY && written != VT_VARIANT && gbIsVariable(argument) &&
                argument.moType.mlKind != written)
                mvFail(L"ByRef argument type mismatch");
        }
    }

    [[noreturn]] void mvFail(const wchar_t* message) const { throw CompileError{message, mlLine}; }

    Descriptions& moDescriptions;
    std::map<size_t, Type> moKept; ///< by slot
    int mlLine = 0;
};
} // namespace

void gvCheckEarlyBinding(const Program& program, ITypeLib* library)
{
    if (!library)
        return;
    Descriptions descriptions(library);
    for (const Procedure& procedure : program.moProcedures)
        ProcedureBinding(descriptions).mvCheck(procedure);
}
} // namespace vba
