#include "tests/support/session/Macros.h"

std::wstring goMakeMacro(const std::wstring& statements)
{
    return LR"(
Dim app As Object
Dim doc As Object

Sub OpenFile(path)
    Set doc = app.OpenDoc7(app.GetOpenDocSpec(path))
End Sub

Sub SaveAs(path)
    Dim errors As Long, warnings As Long
    doc.Extension.SaveAs path, 0, 0, Nothing, errors, warnings
End Sub

Sub CloseFile()
    app.QuitDoc doc.GetPathName
End Sub

Sub main()
    Set app = Application.Vexdesk
)" + statements +
           L"\nEnd Sub\n";
}

std::wstring goMakePdfScript()
{
    return goMakeMacro(LR"(OpenFile "<Filepath>" : SaveAs "<Filepath>.pdf" : CloseFile)");
}
