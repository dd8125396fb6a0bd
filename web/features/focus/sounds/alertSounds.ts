// The six alert sounds as recipes: each sample is a sum of sines under an exponential decay, so a
// sound costs no file and is the same on every machine.

export type AlertSoundId = 'crystal' | 'ping' | 'chime' | 'triangle' | 'alert' | 'warm'

export interface AlertSound {
  id: AlertSoundId
  label: string
  /** Whole milliseconds, so the sample count has no rounding surprise. */
  lengthMs: number
  /** The signal at t seconds from the start. */
  sample: (t: number) => number
}

const TAU = 2 * Math.PI
const tone = (hz: number, t: number) => Math.sin(TAU * hz * t)
const ALERT_STEPS = [1760, 2093, 2637] as const
const ALERT_STEP_S = 0.4
const CHIME_SECOND_STRIKE_S = 0.45

export const alertSounds: readonly AlertSound[] = [
  { id: 'crystal', label: '水晶', lengthMs: 1500, sample: (t) => (0.7 * tone(1047, t) + 0.3 * tone(1976, t)) * Math.exp(-2.2 * t) * 0.65 },
  { id: 'ping', label: '叮咚', lengthMs: 1500, sample: (t) => tone(2637, t) * Math.exp(-4 * t) * 0.7 },
  {
    id: 'chime',
    label: '风铃',
    lengthMs: 1500,
    sample: (t) => {
      const first = tone(2637, t) * Math.exp(-3.2 * t) * 0.6
      const u = t - CHIME_SECOND_STRIKE_S
      return u < 0 ? first : first + tone(3520, u) * Math.exp(-3.2 * u) * 0.6
    },
  },
  { id: 'triangle', label: '三角铃', lengthMs: 1500, sample: (t) => (0.75 * tone(3520, t) + 0.25 * tone(4186, t)) * Math.exp(-1.2 * t) * 0.55 },
  {
    id: 'alert',
    label: '提示音',
    lengthMs: 1200,
    sample: (t) => {
      const k = Math.min(Math.floor(t / ALERT_STEP_S), 2)
      const u = t - ALERT_STEP_S * k
      return tone(ALERT_STEPS[k]!, u) * Math.exp(-5 * u) * 0.7
    },
  },
  { id: 'warm', label: '温暖', lengthMs: 1500, sample: (t) => (0.6 * tone(1047, t) + 0.4 * tone(2093, t)) * Math.exp(-1.8 * t) * 0.6 },
]

export const DEFAULT_ALERT_SOUND: AlertSoundId = 'crystal'

export const isAlertSoundId = (id: unknown): id is AlertSoundId => alertSounds.some((s) => s.id === id)

export function alertSoundOf(id: string): AlertSound {
  return alertSounds.find((s) => s.id === id) ?? alertSounds[0]!
}

/** ⌈rate × length⌉ mono samples of the sound. */
export function synthesizeAlertSound(id: AlertSoundId, sampleRate: number): Float32Array {
  const sound = alertSoundOf(id)
  const samples = new Float32Array(Math.ceil((sampleRate * sound.lengthMs) / 1000))
  for (let i = 0; i < samples.length; i++) samples[i] = sound.sample(i / sampleRate)
  return samples
}
