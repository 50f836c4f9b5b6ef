// Registers the head tips' classes with the component factory: HeadTip (the template
// "HeadTip" of the gui bundle), HeadTipTable, HeadItemNumSlot and HeadTipLookAtCamera.
#pragma once

namespace HeadTipClasses {
void Register();
}
