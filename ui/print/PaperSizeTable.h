#pragma once

/// Tasks store these numbers, and the print macro knows them.
enum e_paperSizeId
{
    kPaperDefault = -1,
    kPaperA = 0,
    kPaperAVertical = 1,
    kPaperB = 2,
    kPaperC = 3,
    kPaperD = 4,
    kPaperE = 5,
    kPaperA0 = 6,
    kPaperA1 = 7,
    kPaperA2 = 8,
    kPaperA3 = 9,
    kPaperA4 = 10,
    kPaperA4Vertical = 11,
    kPaperUserDefined = 12
};

struct PaperSize
{
    e_paperSizeId mlId;
    const wchar_t* moName; ///< Never translated: it is part of a variable's name.
    bool mbListed;         ///< Whether the lists of paper sizes offer it.
};

struct PaperSizeTable
{
    static constexpr PaperSize kDefault{kPaperDefault, L"Default", false};

    static constexpr PaperSize kRows[] = {
        kDefault,
        {kPaperA, L"A", true},
        {kPaperAVertical, L"AVertical", false},
        {kPaperB, L"B", true},
        {kPaperC, L"C", true},
        {kPaperD, L"D", true},
        {kPaperE, L"E", true},
        {kPaperA0, L"A0", true},
        {kPaperA1, L"A1", true},
        {kPaperA2, L"A2", true},
        {kPaperA3, L"A3", true},
        {kPaperA4, L"A4", true},
        {kPaperA4Vertical, L"A4Vertical", false},
        {kPaperUserDefined, L"User Defined", false},
    };
};
