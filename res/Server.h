#pragma once

// What the COM server's code and its resource script have in common.

#define IDS_MODULE_NAME 100
#define IDR_CLASS_SCRIPT 101
#define IDR_APPID_SCRIPT 102

#define VX_ADDIN_NAME "Vextor Task Add-in"
#define VX_COMPANY "Vextor"
#define VX_VERSION_MAJOR 34
#define VX_SERVICE_PACK 0
#define VX_BUILD 5069
