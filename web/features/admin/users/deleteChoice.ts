// The two confirmations of a delete: OK on the first is the soft delete; Cancel there leads to the
// hard delete's own confirmation, and Cancel on that one deletes nothing.

export function softDeleteText(name: string): string {
  return [
    '选择删除方式：', '', `用户："${name}"`, '',
    '点击【确定】= 软删除（推荐）', '• 禁用用户账户', '• 保留时间记录和复盘数据', '• 可以恢复', '',
    '点击【取消】= 硬删除（谨慎）', '• 彻底删除用户及其所有数据', '• 无法恢复',
  ].join('\n')
}

export function hardDeleteText(name: string): string {
  return [
    '🚨 最终确认：硬删除', '', `您确定要彻底删除用户"${name}"及其所有数据吗？`, '',
    '此操作将：', '• 永久删除用户账户', '• 永久删除所有时间记录', '• 永久删除所有复盘笔记', '• 无法撤销！', '',
    '请再次确认？',
  ].join('\n')
}

export type Deletion = 'soft' | 'hard' | null

export function chooseDeletion(name: string, confirm: (text: string) => boolean): Deletion {
  if (confirm(softDeleteText(name))) return 'soft'
  return confirm(hardDeleteText(name)) ? 'hard' : null
}
