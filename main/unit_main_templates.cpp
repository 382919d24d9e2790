#include "main/unit_main.h"

void Tpmx_main::FillTemplate() {}
void Tpmx_main::TO_Template_OneChange() {}
void Tpmx_main::TO_Template_TwoChange() {}
void Tpmx_main::TO_Template_ThreeChange() {}
void Tpmx_main::TO_Template_One_ButtonClick() {}
void Tpmx_main::TO_Template_Two_ButtonClick() {}
void Tpmx_main::TO_Template_Three_ButtonClick() {}
void Tpmx_main::TO_AddClick() {}
void Tpmx_main::TO_QuickClick() {}
void Tpmx_main::TO_EditClick() {}
void Tpmx_main::TO_HelpClick() {}
