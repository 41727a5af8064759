#pragma once

// What the stand-in CAD application writes in place of geometry and paper: UTF-8 lines of the form "key=value", with
// an empty line after each record. An output file is one record; the journal is a series of them.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A list is one value, with "|" between its entries. A line feed in a value is written as "|" too.
using Record = std::map<std::wstring, std::wstring>;

std::wstring goJoinList(const std::vector<std::wstring>& entries);

std::string goFormatRecord(const Record& record);

/// None for a file that cannot be read.
std::vector<Record> goReadRecords(const std::wstring& path);

/// The environment variable that names the file to which the application appends what it does. Without it no journal
/// is kept. The "event" of a record is one of:
///
///     start   process, created, arguments
///     macro   error, line, text (of that line), message, and every user setting that no longer has the value it had
///             at the start
///     print   a print job; see standin/cad/Printing.h
///     window  title, answer (Enter, Escape or Close)
///     quirk   quirk: one that was to happen only once has happened
///     exit    process: it was asked to quit, and did
inline constexpr wchar_t kCadJournalVariable[] = L"VEXDESK_JOURNAL";

/// A journal's records of one event, oldest first.
std::vector<Record> goReadJournal(const std::wstring& path, std::wstring_view event);

/// What stands before and after the first separator; the whole text and nothing when there is none.
std::pair<std::wstring, std::wstring> goSplitOnce(std::wstring_view text, wchar_t separator);
