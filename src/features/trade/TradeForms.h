// The trade window "RoleTradeForm" (the partner's PlayerController as its argument) and the
// staked-duel window "RoleDuelForm" (the partner's PlayerController, the request's
// RPCReqMetaInfo or nothing, the partner's ObjGUID). Until the trade issue builds them they
// only keep the arguments they were opened with.
#pragma once

#include "ui/Form.h"
#include "ui/FormType.h"

class RoleTradeForm : public CodeShare::Form {
public:
    void SetupArg(const CodeShare::FormParamterPtr& p) override { lastArg = p; }
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ROLE_TRADE; }

    CodeShare::FormParamterPtr lastArg;
};

class RoleDuelForm : public CodeShare::Form {
public:
    void SetupArg(const CodeShare::FormParamterPtr& p) override { lastArg = p; }

    CodeShare::FormParamterPtr lastArg;
};

namespace TradeForms {
// Registers both classes with the component factory (the templates name them).
void Register();
} // namespace TradeForms
