// Dictation into the assistant's input, where the browser offers speech recognition (Chrome only).
import { onBeforeUnmount, ref } from 'vue'
import { NotificationManager } from '@/core/notifications/NotificationManager'

export const DICTATION_UNAVAILABLE_TEXT = '语音输入仅支持 Chrome 浏览器'
const RESIZE_EVERY_MS = 120

interface RecognitionResult { isFinal: boolean; 0: { transcript: string } }
interface RecognitionEvent { resultIndex: number; results: ArrayLike<RecognitionResult> }
interface Recognition {
  lang: string
  continuous: boolean
  interimResults: boolean
  maxAlternatives: number
  onresult: ((e: RecognitionEvent) => void) | null
  onerror: ((e: { error: string }) => void) | null
  onend: (() => void) | null
  start(): void
  abort(): void
}
type RecognitionConstructor = new () => Recognition

function recognitionClass(): RecognitionConstructor | null {
  if (typeof window === 'undefined') return null
  const w = window as unknown as { SpeechRecognition?: RecognitionConstructor; webkitSpeechRecognition?: RecognitionConstructor }
  return w.SpeechRecognition ?? w.webkitSpeechRecognition ?? null
}

export function dictationAvailable(userAgent = typeof navigator === 'undefined' ? '' : navigator.userAgent): boolean {
  const agent = userAgent.toLowerCase()
  return recognitionClass() !== null && agent.includes('chrome') && !agent.includes('edg/')
}

/** `text` is the input's model; `resize` grows the text area and keeps it scrolled to its end. */
export function useDictation(text: { value: string }, resize: () => void) {
  const available = dictationAvailable()
  const listening = ref(false)
  let recognition: Recognition | null = null
  let base = ''
  let heard = ''
  let lastResize = 0

  function detach(): void {
    if (!recognition) return
    recognition.onresult = recognition.onerror = recognition.onend = null
    try {
      recognition.abort()
    } catch {
      // already stopped
    }
    recognition = null
  }

  function stop(): void {
    listening.value = false
    detach()
  }

  function start(): void {
    const Recognition = recognitionClass()
    if (!available || !Recognition || listening.value) return
    const r = new Recognition()
    r.lang = 'zh-CN'
    r.continuous = true
    r.interimResults = true
    r.maxAlternatives = 1
    base = text.value
    heard = ''
    r.onresult = (e) => {
      let interim = ''
      for (let i = e.resultIndex; i < e.results.length; i++) {
        const part = e.results[i]!
        if (part.isFinal) heard += part[0].transcript
        else interim += part[0].transcript
      }
      text.value = base + heard + interim
      const now = Date.now()
      if (now - lastResize >= RESIZE_EVERY_MS) {
        lastResize = now
        resize()
      }
    }
    r.onerror = (e) => {
      if (e.error === 'not-allowed') NotificationManager.showError('麦克风权限被拒绝，请在浏览器设置中允许麦克风访问')
      else if (e.error !== 'no-speech' && e.error !== 'aborted') NotificationManager.showError('语音识别出错，请重试')
      stop()
    }
    // Recognition ends by itself after a pause: keep listening while dictation is on.
    r.onend = () => {
      if (!listening.value) return
      try {
        r.start()
      } catch {
        stop()
      }
    }
    recognition = r
    listening.value = true
    try {
      r.start()
    } catch {
      stop()
    }
  }

  const toggle = () => (listening.value ? stop() : start())
  onBeforeUnmount(stop)
  return { available, listening, start, stop, toggle }
}
