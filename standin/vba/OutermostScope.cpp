/*
 * Builds the scope in which a module's own scope is nested. The language's types, constants and
 * functions go in first, then the host's Application object, then what the host's type library
 * describes. Library types are followed through aliases and classes until an enumeration or a
 * dispatch interface is reached; types that end elsewhere get no name. The names from the library
 * are entered both bare and with the library's name before them, and enumeration members also with
 * their enumeration's name.
 */
#include "platform/com/ComError.h"
#include "platform/win/ScopeGuard.h"
#include "standin/vba/Collection.h"
#include "standin/vba/Scope.h"

namespace vba
{
namespace
{
// LongPtr is the same type as LongLong, as pointers have 64 bits here.
constexpr std::pair<const wchar_t*, VARTYPE> kLanguageTypes[] = {
    {L"Boolean", VT_BOOL},    {L"Byte", VT_UI1},   {L"Integer", VT_I2},  {L"Long", VT_I4},
    {L"LongLong", VT_I8},     {L"LongPtr", VT_I8}, {L"Single", VT_R4},   {L"Double", VT_R8},
    {L"Currency", VT_CY},     {L"Date", VT_DATE},  {L"String", VT_BSTR}, {L"Object", VT_DISPATCH},
    {L"Variant", VT_VARIANT},
};

/// The functions that may also be written with a "$" after the name.
constexpr const wchar_t* kWithTextSuffix[] = {L"LCase", L"UCase", L"Trim", L"LTrim",  L"RTrim", L"Left",
                                              L"Right", L"Mid",   L"Chr",  L"ChrW",   L"Space", L"String",
                                              L"Hex",   L"Oct",   L"Str",  L"Format", L"Error"};

void gvAddLanguage(Scope& scope)
{
    for (const auto& [name, kind] : kLanguageTypes)
        scope.mvAddType(name, {kind});
    // An object type is VT_DISPATCH together with the ID of its interface, which tells a
    // Collection from a plain Object.
    scope.mvAddType(L"Collection", {VT_DISPATCH, kCollectionInterface});
    scope.mvAddType(L"VBA.Collection", {VT_DISPATCH, kCollectionInterface});

    // The C++ type of a value decides its VBA type, which is why the numbers are written as long.
    // vbNullChar is built from a count because a plain literal would end at its own zero
    // character. vbObjectError becomes negative in a Long: -2147221504.
    const std::pair<const wchar_t*, Value> constants[] = {
        {L"True", true},
        {L"False", false},
        {L"Empty", {}},
        {L"Null", goNull()},
        {L"Nothing", goNothing()},
        {L"vbCr", goTextVariant(L"\r")},
        {L"vbLf", goTextVariant(L"\n")},
        {L"vbCrLf", goTextVariant(L"\r\n")},
        {L"vbNewLine", goTextVariant(L"\r\n")},
        {L"vbTab", goTextVariant(L"\t")},
        {L"vbBack", goTextVariant(L"\b")},
        {L"vbFormFeed", goTextVariant(L"\f")},
        {L"vbVerticalTab", goTextVariant(L"\v")},
        {L"vbNullChar", goTextVariant(std::wstring(1, L'\0'))},
        {L"vbNullString", goInitialValue({VT_BSTR})},
        {L"vbObjectError", long(0x80040000)},
        {L"vbUseCompareOption", -1L},
        {L"vbBinaryCompare", 0L},
        {L"vbTextCompare", 1L},
        {L"vbDatabaseCompare", 2L},
        {L"vbTrue", -1L},
        {L"vbFalse", 0L},
        {L"vbUseDefault", -2L},
        {L"vbUseSystemDayOfWeek", 0L},
        {L"vbSunday", 1L},
        {L"vbMonday", 2L},
        {L"vbTuesday", 3L},
        {L"vbWednesday", 4L},
        {L"vbThursday", 5L},
        {L"vbFriday", 6L},
        {L"vbSaturday", 7L},
        {L"vbUseSystem", 0L},
        {L"vbFirstJan1", 1L},
        {L"vbFirstFourDays", 2L},
        {L"vbFirstFullWeek", 3L},
        {L"vbGeneralDate", 0L},
        {L"vbLongDate", 1L},
        {L"vbShortDate", 2L},
        {L"vbLongTime", 3L},
        {L"vbShortTime", 4L},
        {L"vbEmpty", long(VT_EMPTY)},
        {L"vbNull", long(VT_NULL)},
        {L"vbInteger", long(VT_I2)},
        {L"vbLong", long(VT_I4)},
        {L"vbSingle", long(VT_R4)},
        {L"vbDouble", long(VT_R8)},
        {L"vbCurrency", long(VT_CY)},
        {L"vbDate", long(VT_DATE)},
        {L"vbString", long(VT_BSTR)},
        {L"vbObject", long(VT_DISPATCH)},
        {L"vbError", long(VT_ERROR)},
        {L"vbBoolean", long(VT_BOOL)},
        {L"vbVariant", long(VT_VARIANT)},
        {L"vbDecimal", long(VT_DECIMAL)},
        {L"vbByte", long(VT_UI1)},
        {L"vbLongLong", long(VT_I8)},
        {L"vbArray", long(VT_ARRAY)},
        {L"vbUpperCase", kToUpperCase},
        {L"vbLowerCase", kToLowerCase},
        {L"vbProperCase", kToProperCase},
        {L"vbUnicode", kToUnicode},
        {L"vbFromUnicode", kFromUnicode},
    };
    for (const auto& [name, value] : constants)
        scope.mbAdd(name, goLiteral(value));

    // The scope is given the address of each table entry, so the tables have to outlive it.
    for (const std::span<const Builtin> functions :
         {goTextFunctions(), goGeneralFunctions(), goMathFunctions(), goConversionFunctions(), goDateFunctions(),
          goInformationFunctions(), goArrayFunctions(), goFormatFunctions()})
    {
        for (const Builtin& function : functions)
            scope.mbAdd(function.moName, &function);
    }
    // Each name must already have been added by the loop above, because the result of moFind is
    // used without a test. "Left$" thereby gets the same entry as "Left".
    for (const std::wstring name : kWithTextSuffix)
        scope.mbAdd(name + L"$", *scope.moFind(name));
}

/// The fields that are plain values; the rest is freed before the caller sees it.
TYPEATTR goAttributes(ITypeInfo* info)
{
    TYPEATTR* attributes = nullptr;
    glCheck(info->GetTypeAttr(&attributes));
    // The structure is copied into the return value before this guard releases it. Pointers inside
    // the copy are dead afterwards and must not be followed.
    const ScopeGuard release([&] { info->ReleaseTypeAttr(attributes); });
    return *attributes;
}

// MEMBERID_NIL as the member gives the name of the type itself.
std::wstring goNameOf(ITypeInfo* info, MEMBERID member)
{
    Bstr name;
    glCheck(info->GetDocumentation(member, name.moOut(), nullptr, nullptr, nullptr));
    return name.moText();
}

/// What a type's name stands for: an alias its target, and a class its first interface.
ComPtr<ITypeInfo> goUnderlying(ITypeInfo* info)
{
    // An alias of a built-in type is returned as it is, and gvAddLibraryType then drops it, being
    // neither an enumeration nor a dispatch interface.
    const TYPEATTR attributes = goAttributes(info);
    HREFTYPE reference = 0;
    if (attributes.typekind == TKIND_COCLASS)
        glCheck(info->GetRefTypeOfImplType(0, &reference));
    else if (attributes.typekind == TKIND_ALIAS && attributes.tdescAlias.vt == VT_USERDEFINED)
        reference = attributes.tdescAlias.hreftype;
    else
        return info;

    ComPtr<ITypeInfo> target;
    glCheck(info->GetRefTypeInfo(reference, &target));
    // The target may itself be an alias or a class, so an alias of a class takes two steps to
    // reach the interface.
    return goUnderlying(target);
}

void gvAddEnumeration(Scope& scope, const std::wstring& library, const std::wstring& name, ITypeInfo* info)
{
    // Entered as qualifiers, the enumeration's names can stand before a dot. The library text
    // already ends in its own dot.
    scope.mbAdd(name, Qualifier{});
    scope.mbAdd(library + name, Qualifier{});
    const UINT count = goAttributes(info).cVars;
    for (UINT index = 0; index < count; ++index)
    {
        VARDESC* member = nullptr;
        glCheck(info->GetVarDesc(index, &member));
        // Declared inside the loop, the guard releases each description at the end of its round,
        // also when reading the name fails.
        const ScopeGuard release([&] { info->ReleaseVarDesc(member); });
        const std::wstring memberName = goNameOf(info, member->memid);
        // With the library text "Lib.", the enumeration E and the member m, this enters m, Lib.m,
        // E.m and Lib.E.m. The members become Long literals.
        for (const std::wstring& qualifier : {std::wstring(), library, name + L".", library + name + L"."})
            scope.mbAdd(qualifier + memberName, goLiteral(glToLong(*member->lpvarValue)));
    }
}

void gvAddLibraryType(Scope& scope, const std::wstring& library, ITypeInfo* named)
{
    // The name comes from the type as the library lists it, but the attributes from what it stands
    // for, so a class's name gets the ID of its interface.
    const std::wstring name = goNameOf(named, MEMBERID_NIL);
    const ComPtr<ITypeInfo> info = goUnderlying(named);
    const TYPEATTR attributes = goAttributes(info);
    const bool isEnumeration = attributes.typekind == TKIND_ENUM;
    if (isEnumeration)
        gvAddEnumeration(scope, library, name, info);
    else if (attributes.typekind != TKIND_DISPATCH)
        return;

    // A variable declared as an enumeration is a plain Long and may hold numbers that are not
    // among the members.
    const Type type = isEnumeration ? Type{VT_I4} : Type{VT_DISPATCH, attributes.guid};
    scope.mvAddType(name, type);
    scope.mvAddType(library + name, type);
}

void gvAddLibrary(Scope& scope, ITypeLib* library)
{
    Bstr name;
    glCheck(library->GetDocumentation(MEMBERID_NIL, name.moOut(), nullptr, nullptr, nullptr));
    // The library's name is entered without the dot, as a qualifier; the dot is added below for
    // the names that are put together from it.
    scope.mbAdd(name.moText(), Qualifier{});
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index)
    {
        ComPtr<ITypeInfo> info;
        glCheck(library->GetTypeInfo(index, &info));
        gvAddLibraryType(scope, name.moText() + L".", info);
    }
}
} // namespace

// A host with neither pointer set still gets the whole language.
Scope goOutermostScope(const MacroHost& host)
{
    Scope scope;
    gvAddLanguage(scope);
    if (host.moApplication)
    {
        // The host's own object is early-bound, as far as the library describes it.
        Expression application = goLiteral(Value(host.moApplication));
        ComPtr<ITypeInfo> info;
        // An object without type information is no error. Application then keeps the type that
        // goLiteral gave it, without an interface ID from the object.
        if (SUCCEEDED(host.moApplication->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info)) && info)
            application.moType.moInterface = goAttributes(info).guid;
        scope.mbAdd(L"Application", application);
    }
    if (host.moLibrary)
        gvAddLibrary(scope, host.moLibrary);
    return scope;
}
} // namespace vba
