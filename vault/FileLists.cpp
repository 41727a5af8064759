// The file lists that a task instance keeps as XML in its variables.

#include "vault/ZvrManager.h"

#include <msxml.h>

#include <optional>

// This compiler's header names the interface but does not give its identifier.
__CRT_UUID_DECL(IXMLDOMElement, 0x2933BF86, 0x7B36, 0x11D2, 0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60)

namespace
{
using File = ZvrManager::File;

constexpr wchar_t kSelectionList[] = L"__selection_list";
constexpr wchar_t kOutputList[] = L"__output_list";

constexpr wchar_t kListElement[] = L"sels";
constexpr wchar_t kFileElement[] = L"sel";
constexpr wchar_t kFileIdElement[] = L"doc_id";
constexpr wchar_t kFolderIdElement[] = L"proj_id";
constexpr wchar_t kPathElement[] = L"path";
constexpr wchar_t kVersionElement[] = L"ver";
constexpr wchar_t kConfigurationElement[] = L"conf";
constexpr wchar_t kExtraElement[] = L"extra";

// No import library has these two.
constexpr CLSID kDomDocument60 = {0x88D96A05, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};
constexpr IID kDomDocument2Interface = {0x2933BF95, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

ComPtr<IXMLDOMDocument> goCreateDocument()
{
    ComPtr<IUnknown> object;
    glCheck(object.CreateInstance(kDomDocument60));
    ComPtr<IXMLDOMDocument> document;
    glCheck(object->QueryInterface(kDomDocument2Interface, reinterpret_cast<void**>(&document)));
    return document;
}

ComPtr<IXMLDOMElement> goAppendXmlElement(IXMLDOMDocument* document, IXMLDOMNode* parent, const wchar_t* name)
{
    ComPtr<IXMLDOMElement> element;
    glCheck(document->createElement(Bstr(name), &element));
    ComPtr<IXMLDOMNode> appended;
    glCheck(parent->appendChild(element, &appended));
    return element;
}

void gvAppendXmlTextElement(IXMLDOMDocument* document, IXMLDOMNode* parent, const wchar_t* name,
                            const std::wstring& text)
{
    glCheck(goAppendXmlElement(document, parent, name)->put_text(Bstr(text)));
}

void gvAppendXmlIntElement(IXMLDOMDocument* document, IXMLDOMNode* parent, const wchar_t* name, long number)
{
    gvAppendXmlTextElement(document, parent, name, std::to_wstring(number));
}

// An output is listed as its source, with its own path as the extra.
void gvAppendFile(IXMLDOMDocument* document, IXMLDOMNode* list, const File& file,
                  const std::optional<std::wstring>& printer)
{
    const ComPtr<IXMLDOMElement> element = goAppendXmlElement(document, list, kFileElement);
    const File& listed = file.moSource ? *file.moSource : file;
    gvAppendXmlIntElement(document, element, kFileIdElement, listed.mlFileId);
    gvAppendXmlIntElement(document, element, kFolderIdElement, listed.mlFolderId);
    gvAppendXmlTextElement(document, element, kPathElement, listed.moPath);
    gvAppendXmlIntElement(document, element, kVersionElement, listed.mlVersion);
    if (file.moSource)
    {
        gvAppendXmlTextElement(document, element, kConfigurationElement, file.moConfigNames);
        gvAppendXmlTextElement(document, element, kExtraElement, file.moPath);
        return;
    }
    if (!file.moConfiguration.empty())
        gvAppendXmlTextElement(document, element, kConfigurationElement, file.moConfiguration);
    if (printer)
        gvAppendXmlTextElement(document, element, kExtraElement, *printer);
}

std::optional<std::wstring> goGetPrinterOf(IZvrTaskInstance* instance, e_taskKind kind)
{
    if (kind != kPrintTask)
        return std::nullopt;
    _variant_t name;
    glReadTaskValue(instance, L"__printer_prname", &name);
    return goToText(name);
}

std::wstring goListXml(const std::vector<File>& files, const std::optional<std::wstring>& printer)
{
    const ComPtr<IXMLDOMDocument> document = goCreateDocument();
    const ComPtr<IXMLDOMElement> list = goAppendXmlElement(document, document, kListElement);
    for (const File& file : files)
    {
        if (!file.mbAddedSingly)
            gvAppendFile(document, list, file, printer);
    }
    Bstr xml;
    glCheck(document->get_xml(xml.moOut()));
    return xml.moText();
}

void gvTakeValue(File& file, const std::wstring& name, const std::wstring& text)
{
    if (name == kPathElement)
        file.moPath = text;
    else if (name == kConfigurationElement)
        file.moConfiguration = text;
    else if (name == kExtraElement)
        file.moRecordOnlyPath = text;
    else if (name == kVersionElement)
        file.mlVersion = _wtol(text.c_str());
    else if (name == kFileIdElement)
        file.mlFileId = _wtol(text.c_str());
    else if (name == kFolderIdElement)
        file.mlFolderId = _wtol(text.c_str());
}

File goParseFile(const ComPtr<IXMLDOMNode>& node)
{
    File file;
    ComPtr<IXMLDOMNodeList> children;
    glCheck(node->get_childNodes(&children));
    for (ComPtr<IXMLDOMNode> child; glCheck(children->nextNode(&child)) == S_OK;)
    {
        const auto element = goQuery<IXMLDOMElement>(child);
        Bstr name;
        Bstr text;
        glCheck(element->get_tagName(name.moOut()));
        glCheck(element->get_text(text.moOut()));
        gvTakeValue(file, name.moText(), text.moText());
    }
    return file;
}

// A text that does not load leaves no document element, and the call through the empty pointer raises E_POINTER.
void gvParseList(const std::wstring& xml, std::vector<File>& files)
{
    const ComPtr<IXMLDOMDocument> document = goCreateDocument();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    glCheck(document->loadXML(Bstr(xml), &loaded));
    ComPtr<IXMLDOMElement> list;
    glCheck(document->get_documentElement(&list));
    ComPtr<IXMLDOMNodeList> nodes;
    glCheck(list->getElementsByTagName(Bstr(kFileElement), &nodes));
    for (ComPtr<IXMLDOMNode> node; glCheck(nodes->nextNode(&node)) == S_OK;)
        files.push_back(goParseFile(node));
}
} // namespace

HRESULT ZvrManager::mlWriteFileLists(IZvrTaskInstance* instance, e_taskKind kind, const FileList* selected) const
{
    return glGuard([&] {
        const std::wstring xml =
            goListXml(selected ? mzoCopyRecords(*selected) : moFiles, goGetPrinterOf(instance, kind));
        gvSetTaskValue(instance, selected ? kSelectionList : kOutputList, goTextVariant(xml));
    });
}

HRESULT ZvrManager::mvReadFileLists(IZvrTaskInstance* instance, std::vector<File>& files, bool outputs)
{
    return glGuard([&] {
        e_taskKind kind = kUnknownTask;
        glCheck(mlGetTaskType(instance, kind));
        _variant_t xml;
        const HRESULT result =
            glReadTaskValue(instance, outputs && kind == kConvertTask ? kOutputList : kSelectionList, &xml);
        if (result == S_OK)
            gvParseList(goToText(xml), files);
        return result;
    });
}
