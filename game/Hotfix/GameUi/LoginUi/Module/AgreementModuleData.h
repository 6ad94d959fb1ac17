#pragma once

// The agreement module's data: consent lives in the stored preferences, so nothing of its own.
class AgreementModuleData {};
