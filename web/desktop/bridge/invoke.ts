// Page-side calls into the shell over the frozen bridge global. A rejection is always the shell's plain
// error text, so callers can show it as it is.
import { shellInternals } from '../desktopShell'

export const NOT_IN_SHELL = '此功能仅在溪笺桌面应用中可用'

function errorText(reason: unknown): string {
  if (typeof reason === 'string') return reason
  if (reason instanceof Error) return reason.message
  return String(reason)
}

export async function invoke<T = unknown>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
  const internals = shellInternals()
  if (!internals) throw NOT_IN_SHELL
  try {
    return (await internals.invoke(cmd, args)) as T
  } catch (reason) {
    throw errorText(reason)
  }
}

export function invokePlugin<T = unknown>(group: string, cmd: string, args: Record<string, unknown> = {}): Promise<T> {
  return invoke<T>(`plugin:${group}|${cmd}`, args)
}
