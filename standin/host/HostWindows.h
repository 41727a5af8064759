#pragma once

// The host's own dialogs. Their numbers keep clear of the add-in's, which tests link into the same program.

#define IDD_HOST_SETUP 9000
#define IDD_HOST_LAUNCH 9001
#define IDD_HOST_DETAILS 9002
#define IDC_HOST_PAGE_AREA 9010
#define IDC_HOST_PAGE_LIST 9011
#define IDC_HOST_RULE 9012
#define IDC_HOST_NOTICE 9013

#define IDD_HOST_BROWSER 9003
#define IDC_HOST_PATHS 9020
#define IDC_HOST_FILE_TYPES 9021
