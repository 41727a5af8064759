#pragma once

#include <string>
#include <vector>

/// A major version of the CAD application, as the script page offers it.
struct CadVersion
{
    std::wstring moTitle;
    long mlYear;

    bool operator==(const CadVersion&) const = default;
};

/// How the version list names the release of a year.
std::wstring goCadVersionTitle(const std::wstring& year);

/// The names of all products that Windows Installer knows.
std::vector<std::wstring> goGetInstalledProductNames();

/// The versions that can run a macro among these products, each once however many service packs it has.
std::vector<CadVersion> goFindCadVersions(const std::vector<std::wstring>& productNames);
