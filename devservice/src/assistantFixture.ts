// Scripted answers of the assistant's parse for the panel's own examples, dated from the user's today.
import { addDays, dateInZone } from './zoneTime'

type Item = { type: string; data: Record<string, string>; suggestedTags?: string[]; newSuggestedTags?: string[]; typeCertainty?: string }

export function fixtureAnswer(text: string, now: number, zone: string): { items: Item[]; reply?: string } | null {
  const today = dateInZone(now, zone)
  const tomorrow = addDays(today, 1)
  const yesterday = addDays(today, -1)
  const at = (day: string, time: string) => `${day} ${time}`
  const answers: Record<string, { items: Item[]; reply?: string }> = {
    '上午写了2小时方案': {
      items: [{ type: 'record', typeCertainty: 'explicit', data: { content: '写方案', startTime: at(today, '09:00'), endTime: at(today, '11:00') }, suggestedTags: ['工作'] }],
    },
    '昨天晚上8点复习了一个半小时': {
      items: [{ type: 'record', typeCertainty: 'explicit', data: { content: '复习', startTime: at(yesterday, '20:00'), endTime: at(yesterday, '21:30') }, suggestedTags: ['学习'] }],
    },
    '明天下午3点开会': {
      items: [{ type: 'todo', typeCertainty: 'explicit', data: { title: '开会', taskDate: tomorrow, dueTime: '15:00', startTime: at(tomorrow, '15:00'), endTime: at(tomorrow, '16:00') }, suggestedTags: ['工作'] }],
    },
    '今晚11点半打游戏，大概两个小时': {
      items: [{ type: 'todo', data: { title: '打游戏', taskDate: today, startTime: at(today, '23:30'), endTime: at(tomorrow, '01:30') }, newSuggestedTags: ['娱乐/游戏'] }],
    },
    '记个想法：做个周报自动生成功能': {
      items: [{ type: 'inbox', typeCertainty: 'explicit', data: { title: '做个周报自动生成功能' }, newSuggestedTags: ['灵感'] }],
    },
    '今天上午开了两小时会，下午三点要去健身房练一小时，昨晚还复习了一个半小时': {
      reply: '我整理出了三件事，确认后记下：',
      items: [
        { type: 'record', typeCertainty: 'explicit', data: { content: '开会', startTime: at(today, '09:00'), endTime: at(today, '11:00') }, suggestedTags: ['工作'] },
        { type: 'todo', data: { title: '去健身房练一小时', taskDate: today, dueTime: '15:00', startTime: at(today, '15:00'), endTime: at(today, '16:00') }, newSuggestedTags: ['健身'] },
        { type: 'record', typeCertainty: 'explicit', data: { content: '复习', startTime: at(yesterday, '20:00'), endTime: at(yesterday, '21:30') }, suggestedTags: ['学习'] },
      ],
    },
  }
  return answers[text.trim()] ?? null
}
