// The browser's own dialogs and the console's toasts, handed in so that tests answer them.
import { NotificationManager } from '@/core/notifications/NotificationManager'

export interface ConsoleDialogs {
  confirm: (text: string) => boolean
  prompt: (text: string) => string | null
  alert: (text: string) => void
  success: (text: string) => void
  error: (text: string) => void
}

export const browserDialogs: ConsoleDialogs = {
  confirm: text => window.confirm(text),
  prompt: text => window.prompt(text),
  alert: text => window.alert(text),
  success: text => NotificationManager.showSuccess(text),
  error: text => NotificationManager.showError(text),
}
