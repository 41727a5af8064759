#pragma once

// The stand-in CAD application's file format, which the stand-in vault reads too. It is UTF-8 text:
//
//     Vextor assembly                  or "Vextor part", "Vextor drawing"
//     # A comment.
//     card Description = Gearbox       a card value of the file itself ("@")
//     component = Bracket.vxtprt       a reference, relative to the file's folder; other kinds have "model"
//     virtual component = Shim         a part that lives inside the assembly
//     flat pattern = Flat-Pattern1     makes a part sheet metal
//     3d view = Exploded
//     revision = 35                    the major revision that saved it; older applications cannot open it
//     ole objects = 1                  only an interactive application can convert it
//     quirk = save delay 500           see standin/cad/Quirks.h
//
//     [configuration Blue]             a model without any has one, "Default"
//     card Description = Blue gearbox
//
//     [sheet Sheet1]                   a drawing without any has one, "Sheet1"
//     paper = 8                        the application's paper code
//     width = 0.42                     in metres
//     height = 0.297
//     item = Rev B | Rev A             an item's text in the model, and the text that it shows

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CadFile
{
    /// Numbered as the application numbers its document types.
    enum Kind
    {
        kPart = 1,
        kAssembly = 2,
        kDrawing = 3,
    };

    using CardValues = std::map<std::wstring, std::wstring>;

    struct Item
    {
        std::wstring moModelText;
        std::wstring moShownText;
    };

    /// A model's configuration or a drawing's sheet. Only sheets have paper and items.
    struct Section
    {
        std::wstring moName;
        CardValues moCard = {};
        long mlPaper = 6; // A4, lying
        double mdWidth = 0.297;
        double mdHeight = 0.21;
        std::vector<Item> moItems = {};
    };

    Kind mlKind = kPart;
    CardValues moCard;
    std::vector<Section> moSections; ///< never empty; a document opens with the first
    std::vector<std::wstring> moReferences;
    std::vector<std::wstring> moVirtualComponents;
    std::vector<std::wstring> moFlatPatterns;
    std::vector<std::wstring> mo3DViews;
    std::vector<std::wstring> moQuirks;
    long mlRevision = 0;
    long mlOleObjects = 0;

    std::vector<std::wstring> moSectionNames() const;

    /// The position of the configuration or sheet of that name, in any case.
    std::optional<size_t> moFindSection(std::wstring_view name) const;
};

/// Nothing for a text that is not such a file, or that has a line which does not belong in it.
std::optional<CadFile> goParseCadFile(std::string_view bytes);

/// Nothing also for a file that cannot be read.
std::optional<CadFile> goReadCadFile(const std::wstring& path);
