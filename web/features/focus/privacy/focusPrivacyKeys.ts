// Where the privacy lock keeps its state (local storage, strings).
export const PRIVACY_ENABLED_KEY = 'bv_focus_privacy_enabled'
export const PRIVACY_PIN_HASH_KEY = 'bv_focus_privacy_pin_hash'
export const PRIVACY_LOCKED_KEY = 'bv_focus_privacy_locked'
