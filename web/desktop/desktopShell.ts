// The native shell answers page commands through this frozen global; browsers have none.
interface ShellInternals {
  invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown>
}

declare global {
  interface Window {
    __VELQUORA_INTERNALS__?: ShellInternals
  }
}

export function shellInternals(win: Window = window): ShellInternals | undefined {
  return win.__VELQUORA_INTERNALS__
}

export function isDesktopShell(win: Window = window): boolean {
  return shellInternals(win) !== undefined
}
