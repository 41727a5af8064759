#include "platform/com/DualObject.h"

#include "platform/win/Module.h"

ComPtr<ITypeInfo> goLoadOwnTypeInfo(REFIID id)
{
    ComPtr<ITypeLib> library;
    glCheck(LoadTypeLibEx(goModulePath(ghThisModule()).c_str(), REGKIND_NONE, &library));
    ComPtr<ITypeInfo> info;
    glCheck(library->GetTypeInfoOfGuid(id, &info));
    return info;
}
