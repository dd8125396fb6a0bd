// The browser's speech recognition behind a small interface, so a test page can put a fake in.

export interface RecognitionResultEvent {
  resultIndex: number
  results: ArrayLike<{ isFinal: boolean; 0: { transcript: string } }>
}

export interface Recogniser {
  lang: string
  continuous: boolean
  interimResults: boolean
  maxAlternatives: number
  onresult: ((event: RecognitionResultEvent) => void) | null
  onerror: ((event: { error: string }) => void) | null
  onend: (() => void) | null
  start(): void
  stop(): void
}

type RecogniserClass = new () => Recogniser

export function recogniserClass(win: Window = window): RecogniserClass | null {
  const w = win as unknown as { SpeechRecognition?: RecogniserClass; webkitSpeechRecognition?: RecogniserClass }
  return w.SpeechRecognition ?? w.webkitSpeechRecognition ?? null
}

export type BrowserKind = 'chrome' | 'safari' | 'edge' | 'other'

export function browserKind(userAgent: string): BrowserKind {
  const ua = userAgent.toLowerCase()
  if (ua.includes('edg/')) return 'edge'
  if (ua.includes('chrome')) return 'chrome'
  if (ua.includes('safari')) return 'safari'
  return 'other'
}

/** The normal toolbar offers voice review only where Chinese recognition usually works. */
export const offersVoiceReview = (userAgent: string) => ['chrome', 'safari'].includes(browserKind(userAgent))

/** Final pieces joined by spaces, then the interim piece when there is one. */
export function joinTranscript(finals: readonly string[], interim: string): string {
  const base = finals.join(' ')
  return interim ? `${base} ${interim}`.trimStart() : base
}
