#pragma once

// The translated texts of Tralix.dll.

extern "C"
{
    /// The translation of a text, or `english` when there is none. A null module stands for the default file. The
    /// result is to be copied at once.
    const wchar_t* TSS_internal(int number, const wchar_t* section, const wchar_t* module, const wchar_t* english);

    /// Sets and restores the calling thread's default file.
    void gvPushDefaultFile(const wchar_t* module);
    void gvPopDefaultFile();
}
