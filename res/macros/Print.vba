' Vextor Task Add-in: prints one file.
'
' Before the macro runs, the add-in puts the value of a task variable wherever its name stands in square
' brackets or braces, and the file's values wherever a placeholder stands in angle brackets. It does so in
' comments too, and removes bracketed text that names no variable. Keep each name in square brackets
' between quotes: the macro then compiles whatever the value holds, and also when there is no value.
'
' Every problem becomes an entry in the task's error log, which makes the task end as failed.

Option Explicit

#If VBA7 Then
    Private Declare PtrSafe Function SHCreateDirectoryEx Lib "shell32" Alias "SHCreateDirectoryExW" _
        (ByVal owner As LongPtr, ByVal path As LongPtr, ByVal security As LongPtr) As Long
    Private Declare PtrSafe Function PathIsRelative Lib "shlwapi.dll" Alias "PathIsRelativeW" _
        (ByVal path As LongPtr) As Long
#Else
    Private Declare Function SHCreateDirectoryEx Lib "shell32" Alias "SHCreateDirectoryExW" _
        (ByVal owner As Long, ByVal path As Long, ByVal security As Long) As Long
    Private Declare Function PathIsRelative Lib "shlwapi.dll" Alias "PathIsRelativeW" _
        (ByVal path As Long) As Long
#End If

' The task's paper ids.
Const PaperA = 0, PaperAVertical = 1, PaperB = 2, PaperC = 3, PaperD = 4, PaperE = 5
Const PaperA0 = 6, PaperA1 = 7, PaperA2 = 8, PaperA3 = 9, PaperA4 = 10, PaperA4Vertical = 11, PaperOther = 12

' The paper codes of Windows.
Const DMPAPER_A3 = 8, DMPAPER_A4 = 9, DMPAPER_CSHEET = 24, DMPAPER_DSHEET = 25, DMPAPER_ESHEET = 26
Const DMPAPER_A2 = 66, DMPAPER_A4_ROTATED = 77, DMPAPER_USER = 256

' Where a sheet's properties hold its paper code and its size.
Const SheetPaperCode = 0, SheetWidth = 5, SheetHeight = 6

Const Portrait = 1, Landscape = 2

' Choices on the task's pages.
Const PrinterByPaperSize = 2
Const PrintersOwnMargins = 0
Const CustomTexts = 2

Dim vxApp As Object
Dim vxModel As Vexdesk.ModelDoc2
Dim vxExtension As Vexdesk.ModelDocExtension
Dim vxPageSetup As Vexdesk.PageSetup
Dim vxDocSpecification As Vexdesk.DocumentSpecification
Dim errors As Long
Dim warnings As Long


' ---- The error log ----

Function PathAppend(ByVal path As String, ByVal more As String) As String
    If Right(path, 1) <> "\" Then path = path & "\"
    If Left(more, 1) = "\" Then more = Mid(more, 2)
    PathAppend = path & more
End Function

Sub Log(ByVal message As String)
    Dim folder As String
    folder = "[ErrorLogPath]"
    ' One leading backslash stands for the vault's root; two begin a network path.
    If Left(folder, 1) = "\" And Left(folder, 2) <> "\\" Then folder = Mid(folder, 2)
    If PathIsRelative(StrPtr(folder)) = 1 Then folder = PathAppend("<VaultPath>", folder)
    SHCreateDirectoryEx 0, StrPtr(folder), 0

    Dim logFile As Integer
    logFile = FreeFile
    Open PathAppend(folder, "<TaskInstanceGuid>.log") For Append As #logFile
    Print #logFile, message
    Close #logFile
End Sub


' ---- Printer and paper ----

Function GetPrinter(ByVal paperSize As Long) As String
    If Not IsPrinterByPaperSize() Then
        GetPrinter = "[__printer_prname]"
        Exit Function
    End If

    Select Case paperSize
        Case PaperA, PaperAVertical: GetPrinter = "[__printer_papsize_A]"
        Case PaperB: GetPrinter = "[__printer_papsize_B]"
        Case PaperC: GetPrinter = "[__printer_papsize_C]"
        Case PaperD: GetPrinter = "[__printer_papsize_D]"
        Case PaperE: GetPrinter = "[__printer_papsize_E]"
        Case PaperA0: GetPrinter = "[__printer_papsize_A0]"
        Case PaperA1: GetPrinter = "[__printer_papsize_A1]"
        Case PaperA2: GetPrinter = "[__printer_papsize_A2]"
        Case PaperA3: GetPrinter = "[__printer_papsize_A3]"
        Case PaperA4, PaperA4Vertical: GetPrinter = "[__printer_papsize_A4]"
        Case PaperOther: GetPrinter = "[__printer_papsize_DEF]"
    End Select
End Function

Function GetPaperSize(ByVal paperSize As Long) As Long
    Select Case paperSize
        Case PaperA, PaperAVertical: GetPaperSize = DMPAPER_USER + 6
        Case PaperB: GetPaperSize = DMPAPER_USER + 7
        Case PaperC: GetPaperSize = DMPAPER_CSHEET
        Case PaperD: GetPaperSize = DMPAPER_DSHEET
        Case PaperE: GetPaperSize = DMPAPER_ESHEET
        Case PaperA0: GetPaperSize = DMPAPER_USER + 4
        Case PaperA1: GetPaperSize = DMPAPER_USER + 5
        Case PaperA2: GetPaperSize = DMPAPER_A2
        Case PaperA3: GetPaperSize = DMPAPER_A3
        Case PaperA4Vertical: GetPaperSize = DMPAPER_A4_ROTATED
        Case Else: GetPaperSize = DMPAPER_A4
    End Select
End Function

Function IsPrinterByPaperSize() As Boolean
    IsPrinterByPaperSize = Val("[__printer_prseltype]") = PrinterByPaperSize
End Function

Function GetPrinterOrFixed(ByVal paperSize As Long) As String
    GetPrinterOrFixed = GetPrinter(paperSize)
    If GetPrinterOrFixed = "" Then GetPrinterOrFixed = "[__printer_prname]"
End Function

Function GetTaskPaper() As Long
    GetTaskPaper = Val(OrDefault("[__printer_defpapsize]", PaperA4))
End Function

' Vextor numbers the A formats of a sheet in its own way.
Function GetSheetPaper(sheetProperties As Variant) As Long
    Select Case sheetProperties(SheetPaperCode)
        Case 6, 7: GetSheetPaper = PaperA4
        Case 8: GetSheetPaper = PaperA3
        Case 9: GetSheetPaper = PaperA2
        Case 10: GetSheetPaper = PaperA1
        Case 11: GetSheetPaper = PaperA0
        Case Else: GetSheetPaper = sheetProperties(SheetPaperCode)
    End Select
End Function


' ---- The page ----

' The task's margins are in millimetres, Vextor's in metres.
Sub SetMargins()
    If Val("[__printer_margintype]") = PrintersOwnMargins Then
        vxApp.SetUserPreferenceToggle vxPageSetupPrinterUsePrinterMargin, True
    Else
        vxApp.SetUserPreferenceToggle vxPageSetupPrinterUsePrinterMargin, False
        vxApp.SetUserPreferenceDoubleValue vxPageSetupPrinterTopMargin, Val("[__printer_margintop]") / 1000
        vxApp.SetUserPreferenceDoubleValue vxPageSetupPrinterBottomMargin, Val("[__printer_marginbottom]") / 1000
        vxApp.SetUserPreferenceDoubleValue vxPageSetupPrinterLeftMargin, Val("[__printer_marginleft]") / 1000
        vxApp.SetUserPreferenceDoubleValue vxPageSetupPrinterRightMargin, Val("[__printer_marginright]") / 1000
    End If
End Sub

' One text to a statement, since VBA limits how often a line can be continued.
Sub SetHeaderAndFooter()
    Dim leftText As String, centerText As String, rightText As String
    If Val("[__printer_headertype]") = CustomTexts Then
        leftText = "[__printer_headerleft]"
        centerText = "[__printer_headercenter]"
        rightText = "[__printer_headerright]"
        vxPageSetup.SetHeader leftText, centerText, rightText
    End If
    If Val("[__printer_footertype]") = CustomTexts Then
        leftText = "[__printer_footerleft]"
        centerText = "[__printer_footercenter]"
        rightText = "[__printer_footerright]"
        vxPageSetup.SetFooter leftText, centerText, rightText
    End If
End Sub

Sub SetPageFromTask()
    vxPageSetup.PrinterPaperSize = GetPaperSize(GetTaskPaper())
    vxPageSetup.Orientation = Val(OrDefault("[__printer_deforientation]", 1)) + 1
    vxPageSetup.ScaleToFit = IsOn(OrDefault("[__printer_scalefit]", "True"))
    vxPageSetup.Scale2 = Val(OrDefault("[__printer_scalevalue]", 100))
End Sub

Sub SetPageFromSheet(sheetProperties As Variant)
    vxPageSetup.PrinterPaperSize = GetPaperSize(GetSheetPaper(sheetProperties))
    vxPageSetup.Orientation = IIf(sheetProperties(SheetHeight) > sheetProperties(SheetWidth), Portrait, Landscape)
End Sub

' A task stores a choice as True or False, or as a number.
Function IsOn(ByVal value As String) As Boolean
    IsOn = LCase(value) = "true" Or Val(value) <> 0
End Function

Function OrDefault(ByVal value As String, ByVal whenAbsent As String) As String
    OrDefault = IIf(value = "", whenAbsent, value)
End Function


' ---- The document ----

' The files that Vextor can import.
Function bIsSupportedExtension(ByVal extension As String) As Boolean
    Select Case LCase(extension)
        Case "prt", "asm", "drw", "dxf", "dwg", "psd", "ai", "lfp", "vxtlfp", "prtdot", "asmdot", "drwdot", _
             "x_t", "x_b", "xmt_txt", "xmt_bin", "igs", "iges", "step", "stp", "sat", "vda", "wrl", "stl", _
             "ulg", "xpr", "xas", "ipt", "iam", "par", "psm", "ckd", "emn", "brd", "bdf", "idb", "3dm"
            bIsSupportedExtension = True
    End Select
End Function

Function ExtensionOf(ByVal path As String) As String
    ExtensionOf = Mid(path, InStrRev(path, ".") + 1)
End Function

Function DocumentTypeOf(ByVal path As String) As Long
    Select Case LCase(ExtensionOf(path))
        Case "vxtprt", "prt": DocumentTypeOf = vxDocPART
        Case "vxtasm", "asm": DocumentTypeOf = vxDocASSEMBLY
        Case "vxtdrw", "drw": DocumentTypeOf = vxDocDRAWING
        Case Else: DocumentTypeOf = vxDocNONE
    End Select
End Function

' False, with the reason in the log, when it fails.
Function OpenDocument(ByVal path As String, ByVal documentType As Long) As Boolean
    If documentType <> vxDocNONE Then
        Set vxDocSpecification = vxApp.GetOpenDocSpec(path)
        vxDocSpecification.DocumentType = documentType
        vxDocSpecification.ReadOnly = True
        vxDocSpecification.Silent = True
        vxDocSpecification.ConfigurationName = ""
        vxDocSpecification.DisplayState = ""
        Set vxModel = vxApp.OpenDoc7(vxDocSpecification)
        errors = vxDocSpecification.Error
    ElseIf bIsSupportedExtension(ExtensionOf(path)) Then
        Set vxModel = vxApp.LoadFile4(path, "", Nothing, errors)
    Else
        Log "The file extension '" & ExtensionOf(path) & "' is not supported."
        Exit Function
    End If

    OpenDocument = Not vxModel Is Nothing
    If Not OpenDocument Then
        Log "Method call ModelDoc2::OpenDoc6 for document '" & path & "' failed. Error code " & errors & " returned."
    End If
End Function

' Both results stay empty when the drawing has no such sheet; an empty list prints every sheet.
Sub FindSheet(ByVal sheetName As String, ByRef sheetList As Variant, ByRef sheetProperties As Variant)
    Dim drawing As Vexdesk.DrawingDoc, sheetNames As Variant, i As Long
    Set drawing = vxModel
    sheetNames = drawing.GetSheetNames
    For i = 0 To UBound(sheetNames)
        If StrComp(sheetNames(i), sheetName, vbTextCompare) = 0 Then
            sheetList = Array(i + 1)
            sheetProperties = drawing.Sheet(sheetNames(i)).GetProperties
            Exit For
        End If
    Next
End Sub

Sub LogNoPrinter(ByVal path As String, ByVal isDrawing As Boolean, ByVal confOrSheet As String)
    Dim detail As String
    If confOrSheet <> "" Then detail = " and " & IIf(isDrawing, "sheet", "configuration") & " '" & confOrSheet & "'"
    Log "Could not print document '" & path & "'" & detail & ". No printer was selected."
End Sub

Sub PrintSheets(ByVal path As String, sheetList As Variant, ByVal printerName As String)
    Dim messages As Variant, ids As Variant, kinds As Variant
    ' What Vextor has to say from before the printing is of no concern here.
    vxApp.GetErrorMessages messages, ids, kinds

    vxExtension.PrintOut2 sheetList, CLng(Val(OrDefault("[__printer_copycount]", 1))), False, printerName, ""
    If vxApp.GetErrorMessages(messages, ids, kinds) > 0 Then
        Log "Could not print file '" & path & "'. The following errors occured: " & vbCrLf & _
            Join(messages, vbCrLf) & vbCrLf
    End If
End Sub

Sub PrintDocument(ByVal path As String, ByVal documentType As Long, ByVal confOrSheet As String)
    If confOrSheet <> "" And (documentType = vxDocPART Or documentType = vxDocASSEMBLY) Then
        vxModel.ShowConfiguration confOrSheet
    End If
    Set vxPageSetup = vxModel.PageSetup

    ' Only a named sheet can give the paper and the printer; a whole drawing takes the task's.
    Dim isDrawing As Boolean, usesSheet As Boolean, printerName As String
    isDrawing = documentType = vxDocDRAWING
    usesSheet = isDrawing And confOrSheet <> "" And IsOn(OrDefault("[__printer_usedrwnfo]", "True"))
    If Not usesSheet Then
        If isDrawing Then printerName = GetPrinter(GetTaskPaper()) Else printerName = GetPrinterOrFixed(PaperOther)
        If printerName = "" Then
            LogNoPrinter path, isDrawing, confOrSheet
            Exit Sub
        End If
    End If

    SetMargins
    SetHeaderAndFooter

    Dim sheetList As Variant, sheetProperties As Variant
    If isDrawing And confOrSheet <> "" Then FindSheet confOrSheet, sheetList, sheetProperties
    If usesSheet And IsArray(sheetProperties) Then printerName = GetPrinterOrFixed(GetSheetPaper(sheetProperties))

    ' Vextor keeps its previous printer when it does not know the new one.
    vxModel.Printer = printerName
    If printerName = "" Or vxModel.Printer <> printerName Then
        Log "The printer '" & printerName & "' for the Document  '" & path & "' is not a valid printer."
        Exit Sub
    End If

    Set vxExtension = vxModel.Extension
    vxExtension.UsePageSetup = vxPageSetupInUse_Document
    If usesSheet Then SetPageFromSheet sheetProperties Else SetPageFromTask

    PrintSheets path, sheetList, printerName
End Sub

Sub main()
    Dim path As String, confOrSheet As String
    On Error GoTo Failed

    path = "<Filepath>"
    confOrSheet = "<SelCfgOrSheet>"
    Set vxApp = Application.Vexdesk

    If OpenDocument(path, DocumentTypeOf(path)) Then
        PrintDocument path, DocumentTypeOf(path), confOrSheet
        vxApp.QuitDoc vxModel.GetTitle
    End If
    Exit Sub

Failed:
    Log "Error while printing file '" & path & "': " & vbCrLf & _
        "An unexpected error occurred while executing the generated script. Script syntax error?" & vbCrLf & _
        "Error number: " & Err.Number & vbCrLf & _
        "Error description: '" & Err.Description & "'" & vbCrLf
End Sub
