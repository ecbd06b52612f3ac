object F: TForm
  Font.Height = -2147483647
  object L: TLabel
    Caption = 'one'#13#10'two'
  end
end
