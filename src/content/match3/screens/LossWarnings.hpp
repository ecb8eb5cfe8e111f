#pragma once

class LoseConfirmationPromptDataProvider;

/// What a player is warned of before giving up: the heart, then the magic book. The panels suit a parent of 720 by 520.
LoseConfirmationPromptDataProvider& LossWarnings();
