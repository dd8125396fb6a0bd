// The shell's six commands, typed.
import { invoke } from './invoke'

// The byte form save_file reads: one integer 0..255 per byte.
export function bytesWire(bytes: Uint8Array): number[] {
  return Array.from(bytes)
}

/** Writes the bytes to a path the save dialog returned; the shell refuses any other path. */
export function saveFile(path: string, bytes: Uint8Array): Promise<null> {
  return invoke<null>('save_file', { path, bytes: bytesWire(bytes) })
}

export const toggleWidget = (): Promise<null> => invoke<null>('toggle_widget')
export const showMainWindow = (): Promise<null> => invoke<null>('show_main_window')

/** Resolves with the new window's label. */
export const openDocumentWindow = (html: string, autoPrint: boolean): Promise<string> =>
  invoke<string>('open_document_window', { html, autoPrint })

export const printDocument = (): Promise<null> => invoke<null>('print_document')
export const closeDocument = (): Promise<null> => invoke<null>('close_document')
