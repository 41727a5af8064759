' Vextor Task Add-in: converts one file.
'
' Before the macro runs, the add-in puts the value of a task variable wherever its name stands in square
' brackets or braces, and the file's values wherever a placeholder stands in angle brackets. It does so in
' comments too, and removes bracketed text that names no variable. Keep each name in square brackets
' between quotes: the macro then compiles whatever the value holds, and also when there is no value.
'
' Every problem becomes a line in the task's error log, which makes the task end as failed.

Option Explicit

#If VBA7 Then
    Private Declare PtrSafe Function SHCreateDirectoryExW Lib "shell32" _
        (ByVal owner As LongPtr, ByVal path As LongPtr, ByVal security As LongPtr) As Long
    Private Declare PtrSafe Function PathIsRelativeW Lib "shlwapi.dll" (ByVal path As LongPtr) As Long
#Else
    Private Declare Function SHCreateDirectoryExW Lib "shell32" _
        (ByVal owner As Long, ByVal path As Long, ByVal security As Long) As Long
    Private Declare Function PathIsRelativeW Lib "shlwapi.dll" (ByVal path As Long) As Long
#End If

Const ForAppending = 8
Const TriStateDefault = -2

Const vxerr_InvalidFileExtension = 256
Const vxerr_SaveAsNotSupported = 4096
Const vxwarn_MissingOLEObjects = 512

' Which sheets or configurations are converted: the bits of OutputSheets and OutputConfs.
Const OutputAll = 2
Const OutputActive = 4
Const OutputNamed = 8

' How they are spread over files: the bits of FileSheets and FileConfs.
Const AllInOneFile = 2
Const OneFileEach = 4
Const SheetsToPaperSpace = 8

' Which views a 3D PDF holds.
Const PublishStandardViews = 2
Const Publish3DViews = 4
Const FrontViewBit = 4

Const FormatCode3DPdf = 1

Dim vxApp As Object
Dim vxModel As Vexdesk.ModelDoc2
Dim vxExtension As Vexdesk.ModelDocExtension
Dim vxDrawing As Vexdesk.DrawingDoc
Dim vxAssembly As Vexdesk.AssemblyDoc
Dim vxPdfData As Vexdesk.ExportPdfData
Dim fileSystem As Object

Dim outputExtension As String
Dim is3DPdf As Boolean
Dim isVirtualComponent As Boolean
Dim fileValuesLeadUp As Boolean
Dim writtenOutputs As Object

' The user's own DXF/DWG settings, while the task's are in force.
Dim mustRestore As Boolean
Dim savedVersion As Long
Dim savedFonts As Long
Dim savedLineStyles As Long
Dim savedEndPointMerge As Boolean
Dim savedHighQuality As Boolean
Dim savedMergingDistance As Double
Dim savedSplinesAsSplines As Boolean
Dim savedDontShowMap As Boolean
Dim savedMapping As Boolean
Dim savedMappingFiles As String
Dim savedMappingFileIndex As Long


' ---- Paths and the error log ----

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
    If PathIsRelativeW(StrPtr(folder)) <> 0 Then folder = PathAppend("<VaultPath>", folder)
    CreatePath folder

    Dim logFile As Object
    Set logFile = fileSystem.OpenTextFile(PathAppend(folder, "<TaskInstanceGuid>.log"), ForAppending, True, _
                                          TriStateDefault)
    ' WriteLine refuses a character that the system's code page lacks; the round trip makes it a question mark.
    logFile.WriteLine StrConv(StrConv(message, vbFromUnicode), vbUnicode)
    logFile.Close
End Sub

Sub CreatePath(ByVal path As String)
    path = Replace(path, "/", "\")
    SHCreateDirectoryExW 0, StrPtr(path), 0
End Sub

' A format's name ends in its file pattern, or in one each for parts, assemblies and drawings.
Function GetExtension(ByVal documentType As Long, ByVal formatName As String) As String
    Dim opening As Long, closing As Long
    opening = InStr(formatName, "(")
    closing = InStr(opening, formatName, ")")

    ' The name may be translated; the format's code never is.
    is3DPdf = Left(formatName, opening - 1) = "3D PDF - MBD " Or Val("{FileFormat}") = FormatCode3DPdf

    Dim filePattern As String, filePatterns As Variant
    filePattern = Mid(formatName, opening + 1, closing - opening - 1)
    If InStr(filePattern, ";") > 0 Then
        filePatterns = Split(filePattern, ";")
        filePattern = "*."
        If documentType >= 1 And documentType - 1 <= UBound(filePatterns) Then
            filePattern = filePatterns(documentType - 1)
        End If
    End If
    GetExtension = Mid(Trim(filePattern), 2)
End Function


' ---- Export settings ----

Sub SetConversionOptions(ByVal extension As String)
    Select Case LCase(extension)
        Case ".pdf"
            SetToggle vxPDFExportInColor, "[PdfInColor]"
            SetToggle vxPDFExportEmbedFonts, "[PdfEmbedFonts]"
            SetToggle vxPDFExportHighQuality, "[PdfHighQuality]"
            SetToggle vxPDFExportPrintHeaderFooter, "[PdfPrintHeaderFooter]"
            SetToggle vxPDFExportUseCurrentPrintLineWeights, "[PdfUsePrinterLineWeights]"
        Case ".igs"
            SetToggle vxIGESExportSolidAndSurface, "[IgesExportSolidSurface]"
            SetInteger vxIGESRepresentation, "[IgesRepresentation]"
            SetToggle vxIGESExportAsWireframe, "[IgesExportWireframe]"
            SetInteger vxIGESCurveRepresentation, "[IgesCurveRepresentation]"
            SetInteger vxIGESSystem, "[IgesSystem]"
            SetToggle vxIGESExportFreeCurves, "[IgesExportFreeCurves]"
            SetToggle vxIGESExportSketchEntities, "[IgesExportSketchEntities]"
            SetToggle vxIGESHighTrimCurveAccuracy, "[IgesHighCurveAccuracy]"
            SetToggle vxIGESComponentsIntoOneFile, "[IgesComponentsIntoOneFile]"
            SetToggle vxIGESFlattenAssemHierarchy, "[IgesFlattenAssemblyHierarchy]"
        Case ".sat"
            SetInteger vxAcisOutputGeometryPreference, "[AcisGeometry]"
            SetInteger vxOutputVersion, "[AcisVersion]"
            SetInteger vxAcisOutputUnits, "[AcisOutputAsUnit]"
        Case ".step"
            SetInteger vxAcisOutputGeometryPreference, "[StepGeometry]"
            SetInteger vxStepAP, "[StepVersion]"
        Case ".x_t", ".x_b"
            SetInteger vxParasolidOutputVersion, "[ParasolidVersion]"
            SetToggle vxXTAssemSaveFormat, "[ParasolidFlattenHierarchy]"
        Case ".wrl"
            SetInteger vxExportVrmlUnits, "[VrmlOutputAsUnit]"
            SetToggle vxExportVrmlAllComponentsInSingleFile, "[VrmlSaveAssemblyAsOneFile]"
        Case ".stl"
            SetToggle vxSTLBinaryFormat, "[StlOutputAs]"
            SetInteger vxExportStlUnits, "[StlOutputAsUnit]"
            SetInteger vxSTLQuality, "[StlQuality]"
            SetToggle vxSTLDontTranslateToPositive, "[StlDontTranslatePositive]"
            SetToggle vxSTLComponentsIntoOneFile, "[StlComponentsIntoOneFile]"
            SetToggle vxSTLCheckForInterference, "[StlCheckForInterferences]"
        Case ".tif", ".psd"
            SetInteger vxTiffImageType, "[TifImageType]"
            SetInteger vxTiffCompressionScheme, "[TifCompressionScheme]"
        Case ".ovprt", ".ovasm", ".ovdrw"
            SetToggle vxOvistoOkayToMeasure, "[OvdrwOkayToMeasure]"
            SetToggle vxOvistoExportSTLOkay, "[OvdrwAllowExportOfSTL]"
            SetToggle vxOvistoSaveShadedDataInDrawings, "[OvdrwSaveShadedData]"
            SetToggle vxOvistoSaveBOM, "[OvdrwSaveBOM]"
            SetToggle vxOvistoSaveAnimationOkay, "[OvdrwSaveMotionStudies]"
            SetToggle vxOvistoSaveAnimationToAllConfigs, "[OvdrwSaveMotionStudiesToAllConfs]"
            SetToggle vxOvistoSaveAnimationRecalculate, "[OvdrwRecalcMotionStudies]"
            SetToggle vxSaveFileProperties, "[OvdrwSaveFileProperties]"
            SetToggle vxSaveFilePropertiesForEachComp, "[OvdrwSaveFilePropforeachComponent]"
            SetToggle vxOvistoIncludeLayersNotToPrint, "[OvdrwIncludeLayersNotToPrint]"
        Case ".html"
            SetToggle vxOvistoOkayToMeasure, "[OvdrwOkayToMeasure]"
        Case ".dwg", ".dxf"
            ' For a virtual component the settings in force are no longer the user's.
            If Not mustRestore Then SaveDxfOptions
            mustRestore = True
            SetDxfOptions
    End Select
End Sub

Sub RestoreConversionOptions(ByVal extension As String)
    If Not (mustRestore And IsDxfOrDwg(extension)) Then Exit Sub

    vxApp.SetUserPreferenceIntegerValue vxDxfVersion, savedVersion
    vxApp.SetUserPreferenceIntegerValue vxDxfOutputFonts, savedFonts
    vxApp.SetUserPreferenceIntegerValue vxDxfOutputLineStyles, savedLineStyles
    vxApp.SetUserPreferenceToggle vxDxfEndPointMerge, savedEndPointMerge
    vxApp.SetUserPreferenceToggle vxDXFHighQualityExport, savedHighQuality
    vxApp.SetUserPreferenceDoubleValue vxDxfMergingDistance, savedMergingDistance
    vxApp.SetUserPreferenceToggle vxDxfExportSplinesAsSplines, savedSplinesAsSplines
    vxApp.SetUserPreferenceToggle vxDXFDontShowMap, savedDontShowMap
    vxApp.SetUserPreferenceToggle vxDxfMapping, savedMapping
    vxApp.SetUserPreferenceStringListValue vxDxfMappingFiles, savedMappingFiles
    vxApp.SetUserPreferenceIntegerValue vxDxfMappingFileIndex, savedMappingFileIndex
End Sub

Sub SaveDxfOptions()
    savedVersion = vxApp.GetUserPreferenceIntegerValue(vxDxfVersion)
    savedFonts = vxApp.GetUserPreferenceIntegerValue(vxDxfOutputFonts)
    savedLineStyles = vxApp.GetUserPreferenceIntegerValue(vxDxfOutputLineStyles)
    savedEndPointMerge = vxApp.GetUserPreferenceToggle(vxDxfEndPointMerge)
    savedHighQuality = vxApp.GetUserPreferenceToggle(vxDXFHighQualityExport)
    savedMergingDistance = vxApp.GetUserPreferenceDoubleValue(vxDxfMergingDistance)
    savedSplinesAsSplines = vxApp.GetUserPreferenceToggle(vxDxfExportSplinesAsSplines)
    savedDontShowMap = vxApp.GetUserPreferenceToggle(vxDXFDontShowMap)
    savedMapping = vxApp.GetUserPreferenceToggle(vxDxfMapping)
    savedMappingFiles = vxApp.GetUserPreferenceStringListValue(vxDxfMappingFiles)
    savedMappingFileIndex = vxApp.GetUserPreferenceIntegerValue(vxDxfMappingFileIndex)
End Sub

Sub SetDxfOptions()
    SetInteger vxDxfVersion, "[Dxf_Version]"
    SetInteger vxDxfOutputFonts, "[Dxf_Font]"
    SetInteger vxDxfOutputLineStyles, "[Dxf_Line_Style]"
    SetToggle vxDxfEndPointMerge, "[Dxf_Enable_Endpoint_Merging]"
    SetToggle vxDXFHighQualityExport, "[Dxf_High_Quality]"

    ' The distance is stored as it was typed, with a decimal point or a decimal comma.
    Dim distance As Double
    If IsOn("[Dxf_Enable_Endpoint_Merging]") Then distance = Val(Replace("[Dxf_End_Point_Merging]", ",", "."))
    vxApp.SetUserPreferenceDoubleValue vxDxfMergingDistance, distance
    vxApp.SetUserPreferenceToggle vxDxfExportSplinesAsSplines, Not IsOn("[Dxf_Splines_Export]")

    ' Without a map file of its own the task maps no layers, whatever mapping the user or another macro left on.
    If IsOn("[EnableMapFile]") Then
        vxApp.SetUserPreferenceToggle vxDXFDontShowMap, False
        vxApp.SetUserPreferenceToggle vxDxfMapping, True
        vxApp.SetUserPreferenceStringListValue vxDxfMappingFiles, "[MapFilePath]"
        vxApp.SetUserPreferenceIntegerValue vxDxfMappingFileIndex, 0
    Else
        vxApp.SetUserPreferenceToggle vxDxfMapping, False
    End If
End Sub

' Vextor keeps a setting from file to file, so an option that the task does not have is set too: off, or 0.
Sub SetToggle(ByVal setting As Long, ByVal value As String)
    vxApp.SetUserPreferenceToggle setting, IsOn(value)
End Sub

Sub SetInteger(ByVal setting As Long, ByVal value As String)
    vxApp.SetUserPreferenceIntegerValue setting, CLng(Val(value))
End Sub

' Tells the Ovisto formats which sheets or configurations go into the one file.
Sub SetViewerSelection(ByVal choice As String, names As Variant)
    If HasBit(choice, OutputAll) Then
        vxApp.SetUserPreferenceIntegerValue vxOvistoSaveAsSelectionOption, vxOvistoSaveAll
    ElseIf HasBit(choice, OutputActive) Then
        SetViewerToShownOnly
    Else
        vxApp.SetUserPreferenceIntegerValue vxOvistoSaveAsSelectionOption, vxOvistoSaveSelected
        vxApp.SetUserPreferenceStringListValue vxEmodelSelectionList, Trim(Join(names, vbLf))
    End If
End Sub

' One file to a sheet or configuration holds the one that is shown.
Sub SetViewerToShownOnly()
    vxApp.SetUserPreferenceIntegerValue vxOvistoSaveAsSelectionOption, vxOvistoSaveActive
End Sub

Sub SetDxfSheets(ByVal multiSheetOption As Long, ByVal toPaperSpace As Boolean)
    vxApp.SetUserPreferenceIntegerValue vxDxfMultiSheetOption, multiSheetOption
    vxApp.SetUserPreferenceToggle vxDxfExportAllSheetsToPaperSpace, toPaperSpace
End Sub

Sub SetPdfSheets(sheets As Variant)
    Set vxPdfData = vxApp.GetExportFileData(vxExportPdfData)
    vxPdfData.SetSheets vxExportData_ExportSpecifiedSheets, sheets
End Sub

' A task stores a choice as True or False, or as a number.
Function IsOn(ByVal value As String) As Boolean
    IsOn = LCase(value) = "true" Or Val(value) <> 0
End Function

Function HasBit(ByVal value As String, ByVal bit As Long) As Boolean
    HasBit = (CLng(Val(value)) And bit) <> 0
End Function

Function IsDxfOrDwg(ByVal extension As String) As Boolean
    IsDxfOrDwg = LCase(extension) = ".dxf" Or LCase(extension) = ".dwg"
End Function


' ---- Output names ----

' Puts in the data card's value for each variable that is named between percent signs.
Function ReplaceVarTags(ByVal fileName As String, ByVal configuration As String) As String
    Dim varDictionary As Object
    Set varDictionary = NewDictionary()
    <VarReplacerScript>

    If configuration = "" Or configuration = "All sheets" Or configuration = "All" Then configuration = "@"
    If varDictionary.Exists(configuration) Then
        Dim card As Object, variable As Variant
        Set card = varDictionary.Item(configuration)
        For Each variable In card.Keys
            fileName = Replace(fileName, "%" & variable & "%", card.Item(variable))
        Next
    End If

    ' An empty value leaves two separators in a row. Only a network path begins with two.
    Do While InStr(fileName, "\\") > 0 Or InStr(fileName, "//") > 0
        fileName = Replace(Replace(fileName, "\\", "\"), "//", "/")
    Loop
    If Left(fileName, 1) = "\" Or Left(fileName, 1) = "/" Then
        fileName = Replace(Replace(fileName, "\", "\\", 1, 1), "/", "//", 1, 1)
    End If
    ReplaceVarTags = fileName
End Function

' The path of one output, whose folder then exists when the path is a full one. It is empty, and the reason is
' logged, when the output must be skipped. The caller's configuration or sheet name loses its slashes.
Function GetFullFileName(ByVal pattern As String, ByRef confOrSheet As String, ByVal index As Long, _
                         ByVal lastIndex As Long) As String
    confOrSheet = Replace(Replace(confOrSheet, "\", ""), "/", "")

    Dim fileName As String, lastDot As Long
    fileName = Replace(pattern, "<Configuration>", confOrSheet)
    If InStr(pattern, "<Configuration>") = 0 And lastIndex > 0 Then
        lastDot = InStrRev(fileName, ".")
        fileName = Left(fileName, lastDot - 1) & "_" & index & Mid(fileName, lastDot)
    End If

    ' Card values come first, since they too can hold characters that no file name may have.
    fileName = WithoutForbiddenCharacters(ReplaceVarTags(fileName, confOrSheet))

    ' The add-in replaces whatever lies at an output's path, so only the pattern may lead up to another folder.
    If CountParentSteps(fileName) > IIf(fileValuesLeadUp, 0, CountParentSteps(pattern)) Then
        Log "The output '" & fileName & "' was skipped, because a name or a card value puts '..' into its path."
        Exit Function
    End If

    If IsFullPath(fileName) Then CreatePath fileSystem.GetParentFolderName(fileName)
    GetFullFileName = fileName
End Function

' Vextor takes any other path from its own working folder, which is no folder of the task's: a full one begins
' with a drive, or with a server and a share.
Function IsFullPath(ByVal path As String) As Boolean
    Dim parts As Variant
    path = Replace(path, "/", "\")
    If Mid(path, 2, 2) = ":\" Then
        IsFullPath = InStr("ABCDEFGHIJKLMNOPQRSTUVWXYZ", UCase(Left(path, 1))) > 0
    ElseIf Left(path, 2) = "\\" Then
        parts = Split(Mid(path, 3), "\")
        If UBound(parts) >= 2 Then IsFullPath = parts(0) <> "" And parts(1) <> ""
    End If
End Function

Function WithoutForbiddenCharacters(ByVal fileName As String) As String
    Dim character As Variant
    For Each character In Array("<", ">", "*", "?", """", "|")
        fileName = Replace(fileName, character, "")
    Next
    ' A drive letter keeps its colon.
    WithoutForbiddenCharacters = Left(fileName, 2) & Replace(Mid(fileName, 3), ":", "")
End Function

Function CountParentSteps(ByVal path As String) As Long
    Dim segment As Variant
    For Each segment In Split(Replace(path, "/", "\"), "\")
        If Trim(segment) = ".." Then CountParentSteps = CountParentSteps + 1
    Next
End Function

' Under a pattern that leaves out the file's name, a virtual component would replace its assembly's output.
Function MayWrite(ByVal outputPath As String, ByVal sourcePath As String) As Boolean
    If outputPath = "" Then Exit Function

    If Not IsFullPath(outputPath) Then
        Log "The output '" & outputPath & "' of the file '" & sourcePath & "' was skipped, because its path " & _
            "names no drive or network share."
    ElseIf isVirtualComponent And writtenOutputs.Exists(fileSystem.GetAbsolutePathName(outputPath)) Then
        Log "The virtual component '" & sourcePath & "' was skipped, because its output '" & outputPath & _
            "' has already been written."
    Else
        MayWrite = True
    End If
End Function

Sub NoteWritten(ByVal outputPath As String)
    writtenOutputs.Item(fileSystem.GetAbsolutePathName(outputPath)) = True
End Sub

' The first output's pattern and, when there is one, the second's.
Function GetOutputPatterns(ByVal modelPath As String, ByVal extension As String) As Variant
    ' One text to a statement, since VBA limits how often a line can be continued.
    Dim firstPattern As String, secondPattern As String, patterns As Variant
    firstPattern = "[OutputPath]"
    secondPattern = "[OutputPath2]"
    If secondPattern = "" Then patterns = Array(firstPattern) Else patterns = Array(firstPattern, secondPattern)

    Dim modelName As String, i As Long
    modelName = fileSystem.GetBaseName(modelPath)
    For i = 0 To UBound(patterns)
        patterns(i) = Replace(patterns(i), "<Filename>", modelName)
        patterns(i) = Replace(patterns(i), "<Extension>", ExtensionOf(modelPath)) & extension
    Next
    GetOutputPatterns = patterns

    ' These are in the patterns by now, where a ".." of theirs cannot be told from a pattern's own.
    fileValuesLeadUp = CountParentSteps(modelName & "\<Revision>\<LatestRevision>\<WorkflowState>") > 0
End Function

Function NewDictionary() As Object
    Dim dictionary As Object
    Set dictionary = CreateObject("Scripting.Dictionary")
    dictionary.CompareMode = vbTextCompare
    Set NewDictionary = dictionary
End Function


' ---- Documents ----

' A virtual component is converted with keepOpen, since it closes with its assembly.
Sub Convert(ByVal sourcePath As String, Optional ByVal keepOpen As Boolean = False)
    Dim documentType As Long
    documentType = DocumentTypeOf(sourcePath)
    If documentType = vxDocNONE And Not bIsSupportedExtension(ExtensionOf(sourcePath)) Then
        LogUnsupportedExtension sourcePath
        Exit Sub
    End If

    Dim opened As Vexdesk.ModelDoc2
    Set opened = OpenDocument(sourcePath, documentType)
    If opened Is Nothing Then Exit Sub
    Set vxModel = opened
    isVirtualComponent = keepOpen

    Dim errors As Long
    If Val(Left(vxApp.RevisionNumber, 2)) >= 18 Then vxApp.Frame.KeepInVisible = True
    vxApp.ActivateDoc2 sourcePath, True, errors

    ConvertOpenDocument sourcePath, documentType
    If Not keepOpen Then vxApp.QuitDoc opened.GetTitle
End Sub

Sub ConvertOpenDocument(ByVal sourcePath As String, ByVal documentType As Long)
    ' An imported file has no path of its own.
    Dim modelPath As String
    modelPath = vxModel.GetPathName
    If modelPath = "" Then modelPath = sourcePath

    Dim extension As String, patterns As Variant
    extension = GetExtension(documentType, "[FileFormat]")
    If is3DPdf And documentType = vxDocDRAWING Then
        LogUnsupportedExtension sourcePath
        Exit Sub
    End If
    patterns = GetOutputPatterns(modelPath, extension)

    outputExtension = extension
    SetConversionOptions extension
    Set vxExtension = vxModel.Extension

    If documentType = vxDocDRAWING Then
        ConvertSheets sourcePath, patterns, extension
    ElseIf is3DPdf Then
        ConvertTo3DPdf sourcePath, patterns, documentType
    Else
        ConvertConfigurations sourcePath, patterns, documentType, extension
    End If
    If documentType = vxDocASSEMBLY Then ConvertVirtualComponents

    RestoreConversionOptions extension
End Sub

' Nothing, with the reason in the log, when it fails. An imported file learns its document type here.
Function OpenDocument(ByVal sourcePath As String, ByRef documentType As Long) As Vexdesk.ModelDoc2
    Dim model As Vexdesk.ModelDoc2, errors As Long
    If documentType = vxDocNONE Then
        Set model = vxApp.LoadFile4(sourcePath, "", Nothing, errors)
        If Not model Is Nothing Then documentType = model.GetType
    Else
        Dim specification As Vexdesk.DocumentSpecification
        Set specification = vxApp.GetOpenDocSpec(sourcePath)
        specification.DocumentType = documentType
        specification.ReadOnly = True
        specification.Silent = True
        specification.ConfigurationName = ""
        specification.DisplayState = ""
        specification.IgnoreHiddenComponents = True
        Set model = vxApp.OpenDoc7(specification)
        errors = specification.Error
    End If

    If errors = vxFutureVersion Then
        Log "Document '" & sourcePath & "' is future version."
    ElseIf model Is Nothing Then
        Log "Method call ModelDoc2::OpenDoc7 for document '" & sourcePath & "' failed. Error code " & errors & _
            " returned."
    Else
        Set OpenDocument = model
    End If
End Function

Sub ConvertVirtualComponents()
    Dim components As Variant, component As Variant
    Set vxAssembly = vxModel
    components = vxAssembly.GetComponents(True)
    If Not IsArray(components) Then Exit Sub

    For Each component In components
        If component.IsVirtual Then Convert component.GetPathName, True
    Next
End Sub

Function NamesLike(names As Variant, ByVal pattern As String, ByVal ignoreCase As Boolean) As Variant
    Dim matches As Variant, candidate As Variant
    matches = Array()
    If ignoreCase Then pattern = LCase(pattern)
    For Each candidate In names
        If IIf(ignoreCase, LCase(candidate), candidate) Like pattern Then
            ReDim Preserve matches(UBound(matches) + 1)
            matches(UBound(matches)) = candidate
        End If
    Next
    NamesLike = matches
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


' ---- Drawings ----

Sub ConvertSheets(ByVal sourcePath As String, patterns As Variant, ByVal extension As String)
    Dim sheets As Variant, i As Long
    Set vxDrawing = vxModel
    sheets = ChosenSheets()

    If UBound(sheets) < 0 Then
        Log "Document '" & sourcePath & "' didn't contain any sheets named '[NamedSheet]'."
    ElseIf HasBit("[FileSheets]", OneFileEach) Then
        For i = 0 To UBound(sheets)
            SaveOneSheet sourcePath, patterns, extension, sheets(i), i, UBound(sheets)
        Next
    ElseIf HasBit("[FileSheets]", AllInOneFile) Then
        SaveSheetsTogether sourcePath, patterns, extension, sheets
    End If
End Sub

Function ChosenSheets() As Variant
    If HasBit("[OutputSheets]", OutputAll) Then
        ChosenSheets = vxDrawing.GetSheetNames
    ElseIf HasBit("[OutputSheets]", OutputActive) Then
        ChosenSheets = Array(vxDrawing.GetCurrentSheet.GetName)
    ElseIf HasBit("[OutputSheets]", OutputNamed) Then
        ChosenSheets = NamesLike(vxDrawing.GetSheetNames, "[NamedSheet]", False)
    Else
        ChosenSheets = Array()
    End If
End Function

Sub SaveOneSheet(ByVal sourcePath As String, patterns As Variant, ByVal extension As String, _
                 ByVal sheetName As String, ByVal index As Long, ByVal lastIndex As Long)
    ' The sheet is chosen first, while its name still has the slashes that an output's name cannot have.
    vxDrawing.ActivateSheet sheetName
    Select Case LCase(extension)
        Case ".pdf": SetPdfSheets sheetName
        Case ".ovdrw", ".html": SetViewerToShownOnly
        Case ".dxf", ".dwg": SetDxfSheets vxDxfActiveSheetOnly, HasBit("[FileSheets]", SheetsToPaperSpace)
    End Select

    Dim pattern As Variant, outputPath As String, errors As Long, warnings As Long
    For Each pattern In patterns
        outputPath = GetFullFileName(pattern, sheetName, index, lastIndex)
        If MayWrite(outputPath, sourcePath) Then
            If Not SaveDrawing(outputPath, errors, warnings) Then
                LogSaveFailure sourcePath, outputPath, " and sheet '" & sheetName & "'", extension, errors, warnings
            End If
        End If
    Next
End Sub

Sub SaveSheetsTogether(ByVal sourcePath As String, patterns As Variant, ByVal extension As String, sheets As Variant)
    Select Case LCase(extension)
        Case ".pdf": SetPdfSheets sheets
        Case ".ovdrw", ".html": SetViewerSelection "[OutputSheets]", sheets
        Case ".dxf", ".dwg": SetDxfSheets vxDxfMultiSheet, HasBit("[FileSheets]", SheetsToPaperSpace)
    End Select

    Dim pattern As Variant, outputPath As String, errors As Long, warnings As Long
    For Each pattern In patterns
        outputPath = GetFullFileName(pattern, "All", 0, 0)
        If MayWrite(outputPath, sourcePath) Then
            If Not SaveDrawing(outputPath, errors, warnings) Then LogSaveAsError outputPath, "", errors
        End If
    Next
End Sub

Function SaveDrawing(ByVal outputPath As String, ByRef errors As Long, ByRef warnings As Long) As Boolean
    SaveDrawing = vxExtension.SaveAs(outputPath, vxSaveAsCurrentVersion, _
                                     vxSaveAsOptions_Silent + vxSaveAsOptions_UpdateInactiveViews, _
                                     vxPdfData, errors, warnings)
End Function


' ---- 3D PDF ----

Sub ConvertTo3DPdf(ByVal sourcePath As String, patterns As Variant, ByVal documentType As Long)
#If <Supported_2017VX> Then
    Dim data As Vexdesk.MBD3DPdfData
    Set data = vxExtension.GetMBD3DPdfData

    Dim configuration As String, pattern As Variant, outputPath As String, status As Long, prepared As Boolean
    configuration = vxModel.ConfigurationManager.ActiveConfiguration.Name
    For Each pattern In patterns
        outputPath = pattern
        If configuration <> "" Then outputPath = GetFullFileName(pattern, configuration, 0, 0)
        If MayWrite(outputPath, sourcePath) Then
            ' Vextor is told the path before the views and the properties; a second output only changes the path.
            data.FilePath = outputPath
            If Not prepared Then Prepare3DPdf data, documentType
            prepared = True
            status = vxExtension.PublishTo3DPDF(data)
            If status <> vxPublishTo3DPDF_Success Then
                Log3DPdfFailure sourcePath, status
                Exit Sub
            End If
            NoteWritten outputPath
        End If
    Next
#Else
    Log "Unsupported Vextor version found on the task host "
#End If
End Sub

#If <Supported_2017VX> Then
Sub Prepare3DPdf(data As Vexdesk.MBD3DPdfData, ByVal documentType As Long)
    Dim theme As String, checks As String, views As String
    If documentType = vxDocPART Then
        theme = "[Part3DPDFThemePath]"
        checks = "[PartThemeAndViewsChecks]"
        views = "[PartPrimaryViews]"
    Else
        theme = "[Asm3DPDFThemePath]"
        checks = "[AsmThemeAndViewsChecks]"
        views = "[AsmPrimaryViews]"
    End If

    data.ViewPdfAfterSaving = False
    data.ThemeName = theme
    If HasBit(checks, PublishStandardViews) Then data.SetStandardViews StandardViewIds(views)
    If HasBit(checks, Publish3DViews) Then data.SetMoreViews vxExtension.Get3DViewNames
    data.GetTextAndCustomProperties
End Sub

' Ten ids, of which those that are not needed are 0.
Function StandardViewIds(ByVal views As String) As Variant
    Dim ids(9) As Long, used As Long, bit As Long, viewId As Variant
    bit = FrontViewBit
    For Each viewId In Array(vxFrontView, vxBackView, vxTopView, vxBottomView, vxLeftView, vxRightView, _
                             vxIsometricView, vxDimetricView, vxTrimetricView)
        If HasBit(views, bit) Then
            ids(used) = viewId
            used = used + 1
        End If
        bit = bit * 2
    Next
    StandardViewIds = ids
End Function

Sub Log3DPdfFailure(ByVal sourcePath As String, ByVal status As Long)
    Const Apostrophe = 8217

    Select Case status
        Case vxPublishTo3DPDF_InvalidPath
            Log "3D PDF - Invalid path."
        Case vxPublishTo3DPDF_InvalidTheme
            Log "Couldn" & ChrW(Apostrophe) & "t access Theme file"
        Case vxPublishTo3DPDF_NothingToPublish
            Log "The source file '" & sourcePath & "' does not contain any view(s) to publish."
        Case Else
            Log "3D PDF - Unknown error."
    End Select
End Sub
#End If


' ---- Parts and assemblies ----

Sub ConvertConfigurations(ByVal sourcePath As String, patterns As Variant, ByVal documentType As Long, _
                          ByVal extension As String)
    Dim configurations As Variant, i As Long
    configurations = ChosenConfigurations()

    If UBound(configurations) < 0 Then
        Log "Document '" & sourcePath & "' didn't contain any configurations named '[NamedConf]'."
    ElseIf HasBit("[FileConfs]", OneFileEach) Then
        Select Case LCase(extension)
            Case ".ovprt", ".ovasm", ".html": SetViewerToShownOnly
        End Select
        For i = 0 To UBound(configurations)
            vxModel.ShowConfiguration configurations(i)
            SaveOutputs sourcePath, patterns, documentType, extension, configurations(i), i, UBound(configurations)
        Next
    ElseIf HasBit("[FileConfs]", AllInOneFile) Then
        Select Case LCase(extension)
            Case ".ovprt", ".ovasm", ".html": SetViewerSelection "[OutputConfs]", configurations
        End Select
        SaveOutputs sourcePath, patterns, documentType, extension, "All", 0, 0
    End If
End Sub

Function ChosenConfigurations() As Variant
    If HasBit("[OutputConfs]", OutputAll) Then
        ChosenConfigurations = vxModel.GetConfigurationNames
    ElseIf HasBit("[OutputConfs]", OutputActive) Then
        ChosenConfigurations = Array(vxModel.ConfigurationManager.ActiveConfiguration.Name)
    ElseIf HasBit("[OutputConfs]", OutputNamed) Then
        ChosenConfigurations = NamesLike(vxModel.GetConfigurationNames, "[NamedConf]", True)
    Else
        ChosenConfigurations = Array()
    End If
End Function

Sub SaveOutputs(ByVal sourcePath As String, patterns As Variant, ByVal documentType As Long, _
                ByVal extension As String, ByVal configuration As String, ByVal index As Long, ByVal lastIndex As Long)
    Dim pattern As Variant, outputPath As String
    For Each pattern In patterns
        outputPath = GetFullFileName(pattern, configuration, index, lastIndex)
        If MayWrite(outputPath, sourcePath) Then
            If DoSave(outputPath, sourcePath, documentType, extension, configuration) Then NoteWritten outputPath
        End If
    Next
End Sub

Function DoSave(ByVal outputPath As String, ByVal sourcePath As String, ByVal documentType As Long, _
                ByVal extension As String, ByVal configuration As String) As Boolean
    If IsDxfOrDwg(extension) And documentType <> vxDocPART Then
        Log "Unsupported Vextor file extension "
    ElseIf IsDxfOrDwg(extension) Then
        DoSave = SaveFlatPatterns(outputPath, sourcePath, extension, configuration)
    ElseIf LCase(extension) = ".step" And Val("[StepVersion]") = 242 Then
        DoSave = SaveStep242(outputPath, sourcePath, extension)
    Else
        DoSave = SaveModel(outputPath, sourcePath, extension, configuration)
    End If
End Function

Function SaveModel(ByVal outputPath As String, ByVal sourcePath As String, ByVal extension As String, _
                   ByVal configuration As String) As Boolean
    Dim errors As Long, warnings As Long
    SaveModel = vxExtension.SaveAs(outputPath, vxSaveAsCurrentVersion, vxSaveAsOptions_Silent, Nothing, _
                                   errors, warnings)
    If SaveModel Then Exit Function

    If configuration = "All" Then
        LogSaveFailure sourcePath, sourcePath, " and configuration 'All'", extension, errors, warnings
    Else
        LogSaveAsError sourcePath, "", errors
    End If
End Function

Function SaveStep242(ByVal outputPath As String, ByVal sourcePath As String, ByVal extension As String) As Boolean
    Select Case vxExtension.PublishSTEP242File(Left(outputPath, InStrRev(outputPath, ".") - 1) & ".stp")
        Case vxPublishStep242_InvalidPath, vxPublishStep242_UnknownError
            LogNotConvertible sourcePath, "", extension
        Case Else
            SaveStep242 = True
    End Select
End Function

Function SaveFlatPatterns(ByVal outputPath As String, ByVal sourcePath As String, ByVal extension As String, _
                          ByVal configuration As String) As Boolean
#If <Supported_2018VX> Then
    ' The origin, then the three unit axes.
    Dim alignment(11) As Double
    alignment(3) = 1
    alignment(7) = 1
    alignment(11) = 1

    ' Vextor keeps these from a drawing's export, yet a part has no sheets.
    SetDxfSheets vxDxfActiveSheetOnly, False

    Dim part As Vexdesk.PartDoc
    Set part = vxModel
    SelectFlatPatterns
    SaveFlatPatterns = part.ExportToDWG2(outputPath, sourcePath, vxExportToDWG_ExportSheetMetal, _
                                         Not IsOn("[SheetMetalExportAs]"), alignment, False, False, _
                                         CLng(Val("[SheetMetalOptions]")), Null)
    If Not SaveFlatPatterns Then
        LogNotConvertible sourcePath, IIf(configuration = "All", " and configuration 'All'", ""), extension
    End If
#Else
    Log "Unsupported version ( Vextor 2017 or earlier) is found on the task host"
#End If
End Function

' A part that is not sheet metal has none, and its export then fails.
Sub SelectFlatPatterns()
    Dim folder As Object, flatPatterns As Variant, flatPattern As Variant
    Set folder = vxModel.FeatureManager.GetFlatPatternFolder
    If Not folder Is Nothing Then flatPatterns = folder.GetFlatPatterns
    If Not IsArray(flatPatterns) Then Exit Sub

    For Each flatPattern In flatPatterns
        vxExtension.SelectByID2 flatPattern.Name, "BODYFEATURE", 0, 0, 0, True, 0, Nothing, 0
    Next
End Sub


' ---- Log texts. A detail names the sheet or configuration, or is empty. ----

Sub LogUnsupportedExtension(ByVal sourcePath As String)
    Log "The file extension '" & ExtensionOf(sourcePath) & "' is not supported."
End Sub

Sub LogNotConvertible(ByVal sourcePath As String, ByVal detail As String, ByVal extension As String)
    Log "The file '" & sourcePath & "'" & detail & " can't be converted to the file extension '" & extension & "'."
End Sub

Sub LogSaveAsError(ByVal documentPath As String, ByVal detail As String, ByVal errors As Long)
    Log "Method call ModelDocExtension::SaveAs for document '" & documentPath & "'" & detail & _
        " failed. Error code " & errors & " returned."
End Sub

Sub LogSaveFailure(ByVal sourcePath As String, ByVal documentPath As String, ByVal detail As String, _
                   ByVal extension As String, ByVal errors As Long, ByVal warnings As Long)
    If errors = vxerr_InvalidFileExtension Then
        LogNotConvertible sourcePath, detail, extension
        Exit Sub
    End If

    LogSaveAsError documentPath, detail, errors
    If (errors And vxerr_SaveAsNotSupported) <> 0 And (warnings And vxwarn_MissingOLEObjects) <> 0 Then
        Log "This document contains OLE objects. Such objects can't be converted outside of Vextor. " & _
            "Please open the document and perform the conversion from Vextor."
    End If
End Sub


' ---- The start ----

' The files that Vextor can import.
Function bIsSupportedExtension(ByVal extension As String) As Boolean
    Select Case LCase(extension)
        Case "prt", "asm", "drw", "dxf", "dwg", "psd", "ai", "lfp", "vxtlfp", "prtdot", "asmdot", "drwdot", _
             "x_t", "x_b", "xmt_txt", "xmt_bin", "igs", "iges", "step", "stp", "sat", "vda", "wrl", "stl", _
             "ulg", "xpr", "xas", "ipt", "iam", "par", "psm", "ckd", "emn", "brd", "bdf", "idb", "3dm"
            bIsSupportedExtension = True
    End Select
End Function

' A second error here must not keep the first from being logged.
Sub RestoreAfterError()
    On Error Resume Next
    RestoreConversionOptions outputExtension
End Sub

Sub main()
    Dim sourcePath As String, report As String
    mustRestore = False
    On Error GoTo Failed

    Set fileSystem = CreateObject("Scripting.FileSystemObject")
    sourcePath = "<Filepath>"
    Set writtenOutputs = NewDictionary()
    Set vxApp = Application.Vexdesk
    vxApp.Visible = True

    Convert sourcePath
    Exit Sub

Failed:
    report = "Error while converting file '" & sourcePath & "': " & vbCrLf & _
             "An unexpected error occurred while executing the generated script. Script syntax error?" & vbCrLf & _
             "Error number: " & Err.Number & vbCrLf & _
             "Error description: '" & Err.Description & "'" & vbCrLf
    RestoreAfterError
    Log report
End Sub
