/*
 * Gives the sample dialog templates and their controls the numbers by which tests create and find
 * them.
 */
#pragma once

#define IDD_FORM 1001
#define IDD_FORM_PAGE 1002
#define IDD_CONTROLS 1003

#define IDC_NAME 10
#define IDC_COPIES 11
#define IDC_MARGIN 12
#define IDC_COLOUR 13
#define IDC_PORTRAIT 14
#define IDC_LANDSCAPE 15
#define IDC_MORE 16
#define IDC_SPIN 17
#define IDC_COMBO 20
#define IDC_COMBO_EX 21
#define IDC_LIST 22
#define IDC_TABS 23
#define IDC_RICH_EDIT 24
