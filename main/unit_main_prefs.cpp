#include "main/unit_main.h"

void Tpmx_main::LoadWorkspace() {}
void Tpmx_main::SB_SettingsClick() {}
void Tpmx_main::SB_WorkspaceClick() {}
void Tpmx_main::Language(int) {}
