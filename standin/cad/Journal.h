#pragma once

#include "standin/document/Record.h"

/// Does nothing when no journal is kept, and raises when one is and cannot be written.
void gvAppendToJournal(const std::wstring& event, Record record);

std::vector<Record> goReadOwnJournal(std::wstring_view event);

/// Writes a record to a file that is opened with this access and creation rule; false, with the system's last error,
/// when that fails.
bool gbWriteRecord(const std::wstring& path, const Record& record, unsigned long access, unsigned long creation);
