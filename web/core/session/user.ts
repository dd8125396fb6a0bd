// The signed-in account as the service answers it, and its open `settings` container.

export interface LocationCaptureSetting {
  enabled: boolean
  consentedAt?: string
}

export interface AiSummaryPrefs {
  daily?: string
  weekly?: string
}

export interface UserSettings {
  timezone?: string
  customTags?: string[]
  archivedTags?: string[]
  locationCapture?: LocationCaptureSetting
  onboardingCompleted?: boolean
  sceneProfile?: Record<string, unknown>
  openRecord?: { startTime: string; content: string } | null
  aiSummaryPrefs?: AiSummaryPrefs
  darkMode?: boolean
  autoSave?: boolean
  reminder?: boolean
  reminderInterval?: number
  [key: string]: unknown
}

export type UserRole = 'user' | 'admin' | 'readonly_admin' | 'super_admin'

export interface User {
  id: number
  email: string
  nickname: string
  avatar?: string
  hasPassword?: boolean
  timezone?: string
  tagColors?: Record<string, string>
  role?: UserRole | string
  createdAt?: string
  settings?: UserSettings
}

export function isUser(value: unknown): value is User {
  return typeof value === 'object' && value !== null && typeof (value as { id?: unknown }).id === 'number'
}
