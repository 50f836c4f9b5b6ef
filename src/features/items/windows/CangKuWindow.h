// The warehouse window as the bag cells see it: its three cell modes and its refill. A
// stand-in until the warehouse window is built: there is no instance unless one is made
// (the real window makes itself the instance when it is first created).
#pragma once

class CangKuWindow {
public:
    CangKuWindow();
    ~CangKuWindow();
    CangKuWindow(const CangKuWindow&) = delete;
    CangKuWindow& operator=(const CangKuWindow&) = delete;

    // Null until a warehouse window exists.
    static CangKuWindow* GetInstance() { return gInstance; }

    bool isOpenCheckInfo = false;
    bool isOpenBreak = false;
    bool isOpenAccess = false;

    // Refills the warehouse and bag lists; the stand-in counts the calls.
    void ResfreshItemData() { ++refills; }
    int refills = 0;

private:
    static inline CangKuWindow* gInstance = nullptr;
};
