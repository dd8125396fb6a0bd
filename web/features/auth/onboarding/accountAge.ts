// Onboarding is for accounts in their first week.
import type { User } from '@/core/session/user'

const NEW_FOR_MS = 7 * 24 * 3600_000

/** True when `createdAt` parses, is not in the future and lies less than 7 days before `now`. */
export function isNewAccount(createdAt: string | undefined, now: number): boolean {
  const created = createdAt ? Date.parse(createdAt) : NaN
  if (Number.isNaN(created)) return false
  const age = now - created
  return age >= 0 && age < NEW_FOR_MS
}

export function shouldShowProductGuide(user: User | null | undefined, dismissed: boolean, now: number): boolean {
  if (!user || dismissed || user.settings?.onboardingCompleted === true) return false
  return isNewAccount(user.createdAt, now)
}
