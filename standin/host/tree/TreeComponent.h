#pragma once

#include <windows.h>

namespace standin
{
/// The id of the tree control's window, which is a list view with one row for each place of a file in the tree.
inline constexpr int kTreeWindowId = 1000;

/// Installs the host's file-reference tree control in this process for the length of its scope.
class TreeComponent
{
public:
    TreeComponent();
    TreeComponent(const TreeComponent&) = delete;
    TreeComponent& operator=(const TreeComponent&) = delete;
    ~TreeComponent();

private:
    DWORD mlRegistration = 0;
};
} // namespace standin
