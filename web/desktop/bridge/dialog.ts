// The native dialogs of the dialog plug-in.
import { invokePlugin } from './invoke'

export interface FileFilter {
  name: string
  extensions: string[]
}

export interface SaveDialogOptions {
  title?: string
  defaultPath?: string
  filters?: FileFilter[]
}

/** The chosen path, or null when the user cancelled. */
export function saveDialog(options: SaveDialogOptions = {}): Promise<string | null> {
  return invokePlugin<string | null>('dialog', 'save', { ...options })
}

export interface MessageDialogOptions {
  title?: string
  kind?: 'info' | 'warning' | 'error'
}

export function messageDialog(message: string, options: MessageDialogOptions = {}): Promise<null> {
  return invokePlugin<null>('dialog', 'message', { ...options, message })
}
