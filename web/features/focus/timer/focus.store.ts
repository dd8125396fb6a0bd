// Stand-in until the focus timer lands: opening a session for a todo answers "busy" or "opened".
export interface FocusTodoTicket {
  id: number
  title: string
  estimatedTime?: number
  actualTime?: number
  tags?: string[]
  tag?: string | null
}

export type OpenModalResult = { status: 'opened' } | { status: 'busy'; runningTitle: string | null }

export function useFocusStore() {
  return {
    openModal(_ticket?: FocusTodoTicket): OpenModalResult {
      return { status: 'opened' }
    },
  }
}
