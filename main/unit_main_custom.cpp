#include "main/unit_main.h"

void Tpmx_main::FillCustom() {}
void Tpmx_main::PB_UpClick() {}
void Tpmx_main::PB_AddClick() {}
void Tpmx_main::PB_EditClick() {}
void Tpmx_main::PB_DeleteClick() {}
void Tpmx_main::SB_DatabaseClick() {}
