' An administrator's macro of everyday constructs. It saves each file as a PDF when every result is the language's,
' and otherwise stops with the results that differ.
Option Explicit

Dim app As Object
Dim failures As String

Sub Expect(what As String, actual, expected As String)
    Dim seen As String
    seen = TypeName(actual) & " " & actual
    If seen <> expected Then failures = failures & vbCrLf & what & ": " & seen & " <> " & expected
End Sub

Function Sum(ParamArray items()) As Double
    Dim item
    For Each item In items
        Sum = Sum + item
    Next
End Function

Function NextNumber() As Long
    Static counter As Long
    counter = counter + 1
    NextNumber = counter
End Function

Sub CheckLanguage()
    Dim text As String, grid(1 To 2, 1 To 3) As Integer, row As Long, column As Long, parts, list As New Collection
    Dim doubled As Long

    Expect "^", 2 ^ 10, "Double 1024"
    Expect "Xor", 6 Xor 3, "Integer 5"
    Expect "Eqv", True Eqv False, "Boolean False"
    Expect "Mod and \", (17 Mod 5) & (17 \ 5), "String 23"
    Expect "Like", "Sheet12" Like "Sheet##", "Boolean True"
    Expect "UCase", UCase("part"), "String PART"
    Expect "Trim", "[" & Trim("  a  ") & "]", "String [a]"
    Expect "Left", Left("Bracket", 3), "String Bra"
    Expect "Space and String", Space(2) & String(3, "-"), "String   ---"
    Expect "Val", Val("12.5 mm"), "Double 12.5"
    Expect "CInt", CInt(2.5) + CInt(3.5), "Integer 6"
    Expect "Round", Round(0.125, 2) + Round(2.5), "Double 2.12"
    Expect "Abs", Abs(-7), "Integer 7"
    Expect "IIf", IIf(1 > 2, "yes", "no"), "String no"
    Expect "Choose", Choose(2, "a", "b", "c"), "String b"
    Expect "Format", Format(1234.5, "#,##0.00") & " " & Format(DateSerial(2024, 3, 5), "yyyy-mm-dd"), _
           "String 1,234.50 2024-03-05"
    Expect "StrComp", StrComp("abc", "ABC", vbTextCompare), "Integer 0"
    Expect "Hex", Hex(255), "String FF"
    Expect "Asc and Chr", Asc("A") & Chr(66), "String 65B"
    Expect "IsNumeric", IsNumeric("1.5") And Not IsNumeric("x"), "Boolean True"
    Expect "TypeName", TypeName(list), "String Collection"
    Expect "Year", Year(DateSerial(2024, 2, 30)), "Integer 2024"
    Expect "DateAdd and DateDiff", DateDiff("d", #1/1/2024#, DateAdd("m", 1, #1/31/2024#)), "Long 59"
    Expect "vbTab", Len("a" & vbTab & "b"), "Long 3"

    For row = 1 To 2
        For column = 1 To 3
            grid(row, column) = row * 10 + column
        Next
    Next
    Expect "two dimensions", grid(2, 3) & " " & UBound(grid, 2), "String 23 3"

    text = "Part-001"
    Mid(text, 6, 3) = "042"
    Expect "Mid statement", text, "String Part-042"

    NextNumber
    NextNumber
    Expect "Static", NextNumber(), "Long 3"
    Expect "ParamArray", Sum(1, 2, 3.5), "Double 6.5"

    list.Add "first", "one"
    list.Add "zero", , 1
    Expect "Collection", list.Count & list(1) & list("ONE"), "String 2zerofirst"

    doubled = 3
    GoSub Twice
    Expect "GoSub", doubled, "Long 6"

    parts = Split("a;b;c", ";")
    ReDim Preserve parts(3)
    parts(3) = "d"
    Expect "Split and Join", Join(parts, ""), "String abcd"

    Select Case 42
    Case Is < 10
        text = "small"
    Case 40 To 49
        text = "forties"
    Case Else
        text = "other"
    End Select
    Expect "Select Case", text, "String forties"

    On Error Resume Next
    Err.Raise 6
    Expect "Err", Err.Number & " " & Err.Description, "String 6 Overflow"
    On Error GoTo 0
    Exit Sub

Twice:
    doubled = doubled * 2
    Return
End Sub

Sub main()
    Set app = Application.Vexdesk
    CheckLanguage
    If failures <> "" Then Err.Raise 1000, , "Not as the language gives:" & failures

    Dim doc As Object, errors As Long, warnings As Long
    Set doc = app.OpenDoc7(app.GetOpenDocSpec("<Filepath>"))
    doc.Extension.SaveAs "<Filepath>.pdf", 0, 0, Nothing, errors, warnings
    app.QuitDoc doc.GetPathName
End Sub
