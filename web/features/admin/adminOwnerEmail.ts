// The system owner's address: a build setting, empty (nobody is the owner) unless configured.
// Development builds default to the development service's owner account.
export const DEV_OWNER_EMAIL = 'owner@velquora.test'

export function ownerEmailSetting(configured: string | undefined, mode: string): string {
  if (configured !== undefined) return configured.trim()
  return mode === 'development' ? DEV_OWNER_EMAIL : ''
}

export const adminOwnerEmail = ownerEmailSetting(import.meta.env.VITE_ADMIN_OWNER_EMAIL, import.meta.env.MODE)
