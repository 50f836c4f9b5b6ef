// The older NPC join windows of Zuvuz Uvavor, Dazade Vidavi, Red Fortress and Phantom Temple.
// They are the instance join window with a clock-style next opening, their own band list (or
// none) and a fixed join request sent before the window closes. Nothing opens them; the join
// window of every NPC-entered instance is SoulSquareForm.
#pragma once

#include "features/activities/views/SoulSquareForm.h"

class DemonSquareForm : public SoulSquareForm {
public:
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_DEMON_SQUARE; }
    // Every band of global value 6, all careers, each ending one below the next.
    void GetGroupData() override;
    void OnClickConfirm() override;

protected:
    void GetTimeData() override;
};

class BloodyCastleForm : public SoulSquareForm {
public:
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FOMR_TYPE_BLOODY_CASTLE; }
    void GetGroupData() override {}
    void OnClickConfirm() override;

protected:
    void GetTimeData() override;
};

// No talk status at all, neither while open nor at the close.
class RedFortressForm : public SoulSquareForm {
public:
    RedFortressForm() { mTalkKeepAlive = false; }
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_RED_FORTRESS; }
    void GetGroupData() override {}
    void OnClickConfirm() override;

protected:
    void GetTimeData() override;
};

class PhantomTempleForm : public SoulSquareForm {
public:
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FOMR_TYPE_PHANTOM_TEMPLE; }
    void GetGroupData() override {}
    void OnClickConfirm() override;

protected:
    void GetTimeData() override;
};
