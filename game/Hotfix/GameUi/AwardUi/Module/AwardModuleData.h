#pragma once

// The award window's data: it holds nothing; the list shown is handed to the window.
class AwardModuleData {};
