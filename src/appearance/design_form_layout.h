#pragma once

class TDesignForm;

// Builds the fonts and colours dialog's controls at their designed places, fills the samples and
// the (disabled) style list, and sets the tab order.
void buildDesignFormLayout(TDesignForm& form);
